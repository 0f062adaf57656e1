import QtQuick
import Quillmere

TooltipWindow {
    messageLbl: box.message

    MessageBox {
        id: box

        TextButton {
            id: ok

            operation: "ClickClose"
            tag: "UI_OK"
            primary: true
        }
    }
}
