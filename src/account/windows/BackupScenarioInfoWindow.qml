import QtQuick
import Quillmere

BackupScenarioInfoWindow {
    id: root

    ScenarioInfoBody {
        window: root
        showsStats: false
        removeTag: "UI_Account_Remove"
    }
}
