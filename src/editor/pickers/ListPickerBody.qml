import QtQuick
import Quillmere

// The box of a list picker: its rows under the picker's heading, and Done for the pickers that keep several marks.
MessageBox {
    id: body

    required property var picker
    property alias list: list
    property bool hasDone: false

    headingText: picker.heading
    closeOperation: "ClickClose"
    panelWidth: 560

    extra: ListFrame {
        id: list

        width: parent.width
        height: Math.min(420, Math.max(Theme.touch * 2, holder.height + Theme.unit * 2))
        emptyTag: "UI_Picker_Empty"
    }

    TextButton {
        visible: body.hasDone
        operation: "ClickClose"
        tag: "UI_Done"
        primary: true
    }
}
