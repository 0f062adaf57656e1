import QtQuick
import Quillmere

NoInternetWindow {
    MessageBox {
        headingTag: "UI_No_Internet_Title"
        message.tag: "UI_No_Internet_Text"
        badgeIcon: "wifi-off"

        TextButton {
            operation: "ClickClose"
            tag: "UI_OK"
            primary: true
        }
    }
}
