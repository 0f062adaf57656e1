import QtQuick
import Quillmere

ScenarioSavedConfirmationWindow {
    mainLbl: box.message

    MessageBox {
        id: box

        headingTag: "UI_Save_Successful_Title"
        badgeIcon: "check2"

        TextButton {
            operation: "ClickOK"
            tag: "UI_OK"
            primary: true
        }
    }
}
