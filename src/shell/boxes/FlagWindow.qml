import QtQuick
import Quillmere

FlagWindow {
    MessageBox {
        headingTag: "UI_Flag_Title"
        message.tag: "UI_Flag_Text"
        badgeIcon: "controller"

        TextButton {
            operation: "ClickClose"
            tag: "UI_Not_Now"
        }
        TextButton {
            operation: "ClickGetItNow"
            tag: "UI_Get_It_Now"
            icon: "box-arrow-up-right"
            primary: true
        }
    }
}
