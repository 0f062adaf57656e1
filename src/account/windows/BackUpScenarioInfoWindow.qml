import QtQuick
import Quillmere

BackUpScenarioInfoWindow {
    id: root

    ScenarioInfoBody {
        window: root
        showsStats: false
        removeTag: "UI_Account_Remove"
    }
}
