import QtQuick
import Quillmere

TooltipWindow {
    messageLbl: box.message

    MessageBox {
        id: box

        headingTag: "UI_Help"
        badgeIcon: "question-circle"

        TextButton {
            id: ok

            operation: "ClickClose"
            tag: "UI_OK"
            primary: true
        }
    }
}
