import QtQuick
import Quillmere

// One part of a two-state control or a row of tabs: an on/off switch's Off and On, a yes-or-no value's two
// answers, a chooser's tabs. The chosen part, and only it, shows filled with the accent and in bold; the others
// stay raised and regular. `operation` names what a tap, Enter or Space calls; `caption` is its label.
FocusScope {
    id: segment

    property string operation
    property bool chosen: false
    property alias caption: label
    property string accessibleName: label.shownText
    signal activated

    function activate() {
        activated();
        if (operation !== "")
            Ops.run(segment, operation);
    }

    implicitWidth: Math.max(Theme.touch * 1.75, label.implicitWidth + Theme.unit * 5)
    implicitHeight: Theme.touch
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.onPressAction: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: segment.chosen ? Theme.accent : area.pressed ? Theme.raisedPressed : Theme.raised
        border.width: segment.activeFocus ? 3 : 0
        border.color: Theme.focus
    }
    Label {
        id: label

        anchors.fill: parent
        anchors.leftMargin: Theme.unit
        anchors.rightMargin: Theme.unit
        bold: segment.chosen
        horizontalAlignment: Text.AlignHCenter
        color: segment.chosen ? Theme.inkOnAccent : Theme.inkMuted
    }
    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: segment.activate()
    }
}
