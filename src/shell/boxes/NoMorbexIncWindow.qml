import QtQuick
import Quillmere

NoMorbexIncWindow {
    messageLbl: box.message

    MessageBox {
        id: box

        headingTag: "UI_No_Morbex_Inc_Title"
        badgeIcon: "controller"

        TextButton {
            operation: "ClickClose"
            tag: "UI_Not_Now"
        }
        TextButton {
            operation: "ClickDownloadNow"
            tag: "UI_Get_It_Now"
            icon: "box-arrow-up-right"
            primary: true
        }
    }
}
