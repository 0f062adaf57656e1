import QtQuick
import Quillmere

ForgotPasswordSubmissionWindow {
    mainLbl: box.message

    MessageBox {
        id: box

        badgeIcon: "envelope"

        TextButton {
            operation: "ClickProceed"
            tag: "UI_OK"
            primary: true
        }
    }
}
