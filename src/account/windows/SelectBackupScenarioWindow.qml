import QtQuick
import Quillmere

SelectBackupScenarioWindow {
    id: root

    SelectScenarioBody {
        window: root
        confirmOperation: "ClickBackup"
    }
}
