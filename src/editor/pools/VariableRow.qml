import QtQuick
import Quillmere

// The look of a variable in the variable browser: the kit's row, set in under its category, with a help button
// when the variable has a help text.
Item {
    id: look

    property alias selected: row.selected
    property alias label: row.label
    property bool hasHelp: false

    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    ListRow {
        id: row

        x: Theme.unit * 5
        width: look.width - x - (help.visible ? help.width + Theme.unit : 0)
    }
    IconButton {
        id: help

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: look.hasHelp
        icon: "question-circle"
        tag: "UI_Help"
        operation: "ClickHelp"
    }
}
