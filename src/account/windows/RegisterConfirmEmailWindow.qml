import QtQuick
import Quillmere

RegisterConfirmEmailWindow {
    MessageBox {
        headingTag: "UI_Account_Check_Email_Title"
        badgeIcon: "envelope"
        message.tag: "UI_Account_Check_Email_Text"

        TextButton {
            operation: "ClickLogIn"
            tag: "UI_Settings_Log_In"
            icon: "person-circle"
            primary: true
        }
    }
}
