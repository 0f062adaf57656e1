import QtQuick
import Quillmere

DeleteAccConfirmationWindow {
    buttonsGrp: buttons

    MessageBox {
        headingText: "Account erased"
        badgeIcon: "check2"
        message.text: "Your account has been erased and you are signed out."

        Row {
            id: buttons

            TextButton {
                operation: "OkClicked"
                tag: "UI_OK"
                primary: true
            }
        }
    }
}
