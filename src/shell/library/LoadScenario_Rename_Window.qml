import QtQuick
import Quillmere

LoadScenario_Rename_Window {
    id: box

    MessageBox {
        headingTag: "UI_Library_Rename"
        closeOperation: "ClickClose"
        message.tag: "UI_Library_Rename_Text"

        extra: TextEntry {
            id: name

            width: parent.width
            text: typed
            placeholder: box.filename
            focus: true
            onEdited: text => typed = text
            onTyping: text => typed = text
            onAccepted: text => box.ClickSave(text)

            property string typed: box.filename
        }

        TextButton {
            operation: "ClickClose"
            tag: "UI_Cancel"
        }
        TextButton {
            tag: "UI_Library_Rename_Save"
            primary: true
            onClicked: box.ClickSave(name.typed)
        }
    }
}
