import QtQuick
import Quillmere

SelectPublishScenarioWindow {
    id: root

    SelectScenarioBody {
        window: root
        confirmOperation: "ClickPublish"
    }
}
