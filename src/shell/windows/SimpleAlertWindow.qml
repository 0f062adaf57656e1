import QtQuick
import Quillmere

SimpleAlertWindow {
    messageLbl: box.message
    okLbl: ok.label

    MessageBox {
        id: box

        TextButton {
            id: ok

            operation: "ClickOk"
            tag: "UI_OK"
            primary: true
        }
    }
}
