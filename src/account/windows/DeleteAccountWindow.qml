import QtQuick
import Quillmere

DeleteAccountWindow {
    buttonsGrp: buttons

    MessageBox {
        headingTag: "UI_Settings_Delete_Account"
        badgeIcon: "exclamation-triangle"
        destructive: true
        message.tag: "UI_Account_Delete_Text"

        Row {
            id: buttons

            spacing: Theme.unit * 2

            TextButton {
                operation: "NoClicked"
                tag: "UI_No"
            }
            TextButton {
                operation: "YesClicked"
                tag: "UI_Yes"
                destructive: true
            }
        }
    }
}
