import QtQuick
import Quillmere

// The box of a picker that imports one built-in item: its rows, and Import once a row is chosen.
MessageBox {
    id: body

    required property var picker
    property alias list: list

    headingText: picker.heading
    badgeIcon: "box-arrow-in-down"
    closeOperation: "ClickClose"
    panelWidth: 620

    extra: ListFrame {
        id: list

        width: parent.width
        height: Math.min(340, Math.max(Theme.touch * 2, holder.height + Theme.unit * 2))
        emptyTag: "UI_Picker_Empty"
    }

    TextButton {
        operation: "ClickClose"
        tag: "UI_Cancel"
    }
    TextButton {
        operation: "ClickImport"
        adds: true
        tag: "UI_TechGrid_Import"
        icon: "download"
        primary: true
        enabled: body.picker.canImport
    }
}
