import QtQuick
import Quillmere

// A chosen value shown as a line that opens its picker when tapped, with a clear button beside it when the
// choice may be emptied. `changeOperation` and `clearOperation` name the operations they call.
Item {
    id: line

    property string text
    property string emptyTag: "UI_Choose"
    property bool changeable: true
    property bool clearable: false
    property string changeOperation: "ClickChange"
    property string clearOperation: "ClickDelete"
    property string accessibleName

    implicitWidth: 360
    implicitHeight: Theme.touch

    FocusScope {
        id: field

        width: line.width - (clear.visible ? clear.width + Theme.unit : 0)
        height: Theme.touch
        // A line that stops being changeable while it has the focus keeps it until the focus moves on.
        activeFocusOnTab: line.changeable || activeFocus
        Accessible.role: Accessible.Button
        Accessible.name: line.accessibleName + " " + caption.shownText
        Accessible.onPressAction: open()
        Keys.onReturnPressed: open()
        Keys.onEnterPressed: open()
        Keys.onSpacePressed: open()

        function open() {
            if (line.changeable)
                Ops.run(field, line.changeOperation);
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: !line.changeable ? "transparent" : area.pressed ? Theme.raisedPressed : Theme.raised
            border.width: field.activeFocus ? 3 : 0
            border.color: Theme.focus
        }
        Label {
            id: caption

            x: Theme.unit * 2
            width: parent.width - x - (chevron.visible ? chevron.width + Theme.unit * 3 : Theme.unit * 2)
            height: parent.height
            text: line.text
            tag: line.text === "" && line.changeable ? line.emptyTag : ""
            color: line.text === "" ? Theme.inkMuted : Theme.ink
            elide: Text.ElideRight
            bestFit: false
        }
        Icon {
            id: chevron

            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 1.5
            anchors.verticalCenter: parent.verticalCenter
            visible: line.changeable
            name: "chevron-right"
            size: 20
            color: Theme.inkMuted
        }
        MouseArea {
            id: area

            anchors.fill: parent
            enabled: line.changeable
            onClicked: field.open()
        }
    }
    IconButton {
        id: clear

        anchors.right: parent.right
        visible: line.clearable
        icon: "x-circle"
        tag: "UI_Clear"
        operation: line.clearOperation
    }
}
