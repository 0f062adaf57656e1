import QtQuick
import Quillmere

RecoverAutoSaveWindow {
    MessageBox {
        headingTag: "UI_Recover_Autosave_Title"
        message.tag: "UI_Recover_Autosave_Text"

        TextButton {
            operation: "ClickNo"
            tag: "UI_Recover_Autosave_Discard"
            destructive: true
        }
        TextButton {
            operation: "ClickYes"
            tag: "UI_Recover_Autosave_Continue"
            primary: true
        }
    }
}
