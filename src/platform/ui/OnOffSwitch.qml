import QtQuick
import Quillmere

// A two-part switch, Off and On, beside its caption: each part calls its own operation, and the part that stands
// for the present state wears the accent. Enter or Space on a part chooses it.
Item {
    id: control

    component Part: FocusScope {
        id: part

        property string operation
        property alias tag: partLabel.tag
        property bool chosen: false

        width: Theme.touch * 1.75
        height: Theme.touch
        activeFocusOnTab: true
        Accessible.role: Accessible.RadioButton
        Accessible.name: caption.shownText + " " + partLabel.shownText
        Accessible.checkable: true
        Accessible.checked: chosen
        Accessible.onPressAction: Ops.run(part, operation)
        Keys.onReturnPressed: Ops.run(part, operation)
        Keys.onEnterPressed: Ops.run(part, operation)
        Keys.onSpacePressed: Ops.run(part, operation)

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: part.chosen ? Theme.accent : partArea.pressed ? Theme.raisedPressed : Theme.raised
            border.width: part.activeFocus ? 3 : 0
            border.color: Theme.focus
        }
        Label {
            id: partLabel

            anchors.fill: parent
            bold: part.chosen
            horizontalAlignment: Text.AlignHCenter
            color: part.chosen ? Theme.inkOnAccent : Theme.inkMuted
        }
        MouseArea {
            id: partArea

            anchors.fill: parent
            onClicked: Ops.run(part, part.operation)
        }
    }

    property bool on: false
    property alias tag: caption.tag
    property string onOperation: "DoClickOn"
    property string offOperation: "DoClickOff"
    property string onTag: "UI_On"
    property string offTag: "UI_Off"

    implicitWidth: 560
    implicitHeight: Theme.touch

    Label {
        id: caption

        anchors.left: parent.left
        anchors.right: parts.left
        anchors.rightMargin: Theme.unit * 2
        height: parent.height
    }
    Row {
        id: parts

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit

        Part {
            operation: control.offOperation
            tag: control.offTag
            chosen: !control.on
        }
        Part {
            operation: control.onOperation
            tag: control.onTag
            chosen: control.on
        }
    }
}
