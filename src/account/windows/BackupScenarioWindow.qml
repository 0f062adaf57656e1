import QtQuick
import Quillmere

BackupScenarioWindow {
    id: root

    ScenarioSlotsBody {
        window: root
    }
}
