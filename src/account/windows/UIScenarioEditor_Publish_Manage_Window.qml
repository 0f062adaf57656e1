import QtQuick
import Quillmere

UIScenarioEditor_Publish_Manage_Window {
    MessageBox {
        headingTag: "UI_Account_Manage_Published_Title"
        badgeIcon: "tools"
        closeOperation: "ClickExit"

        TextButton {
            operation: "ClickDelete"
            tag: "UI_Account_Unpublish"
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
