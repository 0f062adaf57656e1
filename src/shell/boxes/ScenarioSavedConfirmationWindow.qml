import QtQuick
import Quillmere

ScenarioSavedConfirmationWindow {
    mainLbl: box.message

    MessageBox {
        id: box

        headingTag: "UI_Save_Successful_Title"

        TextButton {
            operation: "ClickOK"
            tag: "UI_OK"
            icon: "check2"
            primary: true
        }
    }
}
