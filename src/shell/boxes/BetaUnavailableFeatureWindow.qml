import QtQuick
import Quillmere

BetaUnavailableFeatureWindow {
    MessageBox {
        headingTag: "UI_Beta_Unavailable_Title"
        message.tag: "UI_Beta_Unavailable_Text"
        badgeIcon: "tools"

        TextButton {
            operation: "ClickOK"
            tag: "UI_OK"
            primary: true
        }
    }
}
