import QtQuick
import Quillmere

UIScenarioEditor_Publish_Manage_Window {
    MessageBox {
        headingText: "Manage the scenario"
        badgeIcon: "tools"
        closeOperation: "ClickExit"

        TextButton {
            operation: "ClickDelete"
            text: "Unpublish"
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
