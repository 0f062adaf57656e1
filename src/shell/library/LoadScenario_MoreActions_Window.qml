import QtQuick
import Quillmere

LoadScenario_MoreActions_Window {
    id: box

    MessageBox {
        headingText: box.filename
        closeOperation: "ClickClose"
        message.tag: "UI_Library_More_Actions_Text"

        TextButton {
            operation: "ClickRename"
            tag: "UI_Library_Rename"
            icon: "pencil"
        }
        TextButton {
            operation: "ClickDuplicate"
            adds: true
            tag: "UI_Library_Duplicate"
            icon: "files"
        }
        TextButton {
            operation: "ClickDelete"
            tag: "UI_Library_Delete"
            icon: "trash"
            destructive: true
        }
    }
}
