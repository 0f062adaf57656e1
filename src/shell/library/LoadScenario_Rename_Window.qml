import QtQuick
import Quillmere

LoadScenario_Rename_Window {
    id: box

    MessageBox {
        headingTag: "UI_Library_Rename"
        closeOperation: "ClickClose"
        message.tag: "UI_Library_Rename_Text"

        extra: Column {
            width: parent.width
            spacing: Theme.unit

            TextEntry {
                id: name

                width: parent.width
                text: typed
                placeholder: box.filename
                focus: true
                onEdited: text => typed = text
                onTyping: text => typed = text
                onAccepted: text => box.ClickSave(text)

                property string typed: box.filename
                readonly property string problem: box.ProblemTag(typed)
            }
            // Why Save is not offered for the name typed.
            Label {
                width: parent.width
                visible: name.problem !== ""
                tag: name.problem
                color: Theme.accent
                wrapMode: Text.Wrap
                bestFit: false
                horizontalAlignment: Text.AlignHCenter
            }
        }

        TextButton {
            operation: "ClickClose"
            tag: "UI_Cancel"
        }
        TextButton {
            tag: "UI_Library_Rename_Save"
            primary: true
            enabled: name.problem === ""
            onClicked: box.ClickSave(name.typed)
        }
    }
}
