import QtQuick
import Quillmere

RegisterConfirmEmailWindow {
    MessageBox {
        headingText: "Check your e-mail"
        badgeIcon: "envelope"
        message.text: "We have sent you a mail with a link. Open it to activate your account, then log in."

        TextButton {
            operation: "ClickLogIn"
            tag: "UI_Settings_Log_In"
            primary: true
        }
    }
}
