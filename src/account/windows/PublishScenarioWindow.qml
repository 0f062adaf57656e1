import QtQuick
import Quillmere

PublishScenarioWindow {
    id: root

    ScenarioSlotsBody {
        window: root
    }
}
