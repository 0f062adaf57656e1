import QtQuick
import Quillmere

MerchWindow {
    MessageBox {
        headingTag: "UI_Merch_Title"
        message.tag: "UI_Merch_Text"
        badgeIcon: "bag-heart"

        TextButton {
            operation: "ClickClose"
            tag: "UI_Close"
        }
        TextButton {
            operation: "ClickGetIt"
            tag: "UI_Merch_Button"
            primary: true
        }
    }
}
