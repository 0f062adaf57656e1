import QtQuick
import Quillmere

DeleteAccountWindow {
    buttonsGrp: buttons

    MessageBox {
        headingTag: "UI_Settings_Delete_Account"
        badgeIcon: "shield-check"
        message.text: "Your account and every scenario you published or backed up will be erased from the service. Scenarios on this device stay. This cannot be undone."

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
