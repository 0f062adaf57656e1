import QtQuick
import Quillmere

CompInfoWindow {
    mainLbl: box.message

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
