import QtQuick
import Quillmere

UIScenarioEditor_Backup_Manage_Window {
    MessageBox {
        headingTag: "UI_Account_Manage_Backup_Title"
        badgeIcon: "tools"
        closeOperation: "ClickExit"

        TextButton {
            operation: "ClickDelete"
            tag: "UI_Account_Delete"
            icon: "trash"
            destructive: true
        }
        TextButton {
            operation: "ClickDownload"
            tag: "UI_Account_Download"
            icon: "download"
        }
        TextButton {
            operation: "ClickUpdate"
            tag: "UI_Update"
            icon: "cloud-arrow-up"
            primary: true
        }
    }
}
