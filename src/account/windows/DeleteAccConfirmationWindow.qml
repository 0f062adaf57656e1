import QtQuick
import Quillmere

DeleteAccConfirmationWindow {
    buttonsGrp: buttons

    MessageBox {
        headingTag: "UI_Account_Erased_Title"
        badgeIcon: "check2"
        message.tag: "UI_Account_Erased_Text"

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
