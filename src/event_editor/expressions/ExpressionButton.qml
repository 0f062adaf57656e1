import QtQuick
import Quillmere

// A compact button of the expression editor: an operator, a bracket count, an operand or a choice. `operation`
// names the operation of the row or widget around it that it calls.
FocusScope {
    id: button

    property string operation
    property alias label: caption
    property alias text: caption.text
    property alias tag: caption.tag
    property string icon
    property bool accent: false
    property bool chevron: false
    // Drawn as plain text, for a choice that has only one option.
    property bool flat: false

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    activeFocusOnTab: true
    opacity: enabled || flat ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: caption.shownText
    Accessible.onPressAction: activate()

    function activate() {
        Ops.run(button, operation);
    }

    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        visible: !button.flat
        color: area.pressed ? Theme.raisedPressed : Theme.raised
        border.width: button.activeFocus ? 3 : (button.accent ? 2 : 0)
        border.color: button.activeFocus ? Theme.focus : Theme.accent
    }
    Row {
        anchors.fill: parent
        // Plain text lines up with the labels beside and above it.
        anchors.leftMargin: button.flat ? 0 : Theme.unit * 1.5
        anchors.rightMargin: Theme.unit * 1.5
        spacing: Theme.unit

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.icon !== ""
            name: button.icon
            size: 22
            color: Theme.inkMuted
        }
        Label {
            id: caption

            width: parent.width - (button.icon !== "" ? 30 : 0) - (button.chevron ? 30 : 0)
            height: parent.height
            horizontalAlignment: button.chevron || button.flat ? Text.AlignLeft : Text.AlignHCenter
            bold: true
            elide: Text.ElideRight
            bestFit: false
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.chevron
            name: "chevron-right"
            size: 20
            color: Theme.inkMuted
        }
    }
    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: button.activate()
    }
}
