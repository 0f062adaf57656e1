import QtQuick
import Quillmere

AlertWindow {
    id: alert

    messageLbl: box.message
    yesLbl: yes.label
    noLbl: no.label

    MessageBox {
        id: box

        TextButton {
            id: no

            operation: "ClickNo"
            tag: "UI_No"
        }
        TextButton {
            id: yes

            operation: "ClickYes"
            tag: "UI_Yes"
            primary: !alert.destructive
            destructive: alert.destructive
        }
    }
}
