import QtQuick
import Quillmere

// A two-part switch, Off and On, beside its caption: each part calls its own operation, and the part that stands
// for the present state shows chosen as every two-state control does. Enter or Space on a part chooses it.
Item {
    id: control

    property bool on: false
    property alias tag: switchCaption.tag
    property string onOperation: "DoClickOn"
    property string offOperation: "DoClickOff"
    property string onTag: "UI_On"
    property string offTag: "UI_Off"

    implicitWidth: 560
    implicitHeight: Theme.touch

    Label {
        id: switchCaption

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

        Segment {
            width: Theme.touch * 1.75
            operation: control.offOperation
            caption.tag: control.offTag
            chosen: !control.on
            accessibleName: switchCaption.shownText + " " + caption.shownText
        }
        Segment {
            width: Theme.touch * 1.75
            operation: control.onOperation
            caption.tag: control.onTag
            chosen: control.on
            accessibleName: switchCaption.shownText + " " + caption.shownText
        }
    }
}
