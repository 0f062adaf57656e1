import QtQuick
import Quillmere

UIScenarioEditor_Backup_Manage_Window {
    MessageBox {
        headingText: "Manage the backup"
        badgeIcon: "tools"
        closeOperation: "ClickExit"

        TextButton {
            operation: "ClickDelete"
            text: "Delete"
            destructive: true
        }
        TextButton {
            operation: "ClickDownload"
            text: "Download"
            icon: "download"
        }
        TextButton {
            operation: "ClickUpdate"
            text: "Update"
            icon: "cloud-arrow-up"
            primary: true
        }
    }
}
