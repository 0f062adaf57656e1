import QtQuick
import Quillmere

// A button with a caption. `operation` names the window operation it calls; `primary` marks the one main action
// of a screen, `destructive` one that deletes.
FocusScope {
    id: button

    property string operation
    property alias label: caption
    property alias tag: caption.tag
    property alias text: caption.text
    property string icon
    property bool primary: false
    property bool destructive: false
    // It adds, copies or imports: the second tap of a double tap is the same tap, so one item comes of it.
    property bool adds: false
    readonly property bool pressed: area.pressed
    signal clicked

    // From the caption's own width, not the row's: the row takes the caption's width as the button allows it, and so
    // would follow the button's width back.
    implicitWidth: Math.max(Theme.touch * 3, caption.implicitWidth + (icon !== "" ? 24 + row.spacing : 0) + Theme.unit * 6)
    implicitHeight: Theme.touch
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: caption.shownText
    Accessible.onPressAction: activate()

    function activate() {
        clicked();
        Ops.run(button, operation);
    }

    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.primary ? (area.pressed ? Theme.accentPressed : Theme.accent) : button.destructive ? (area.pressed ? Qt.darker(Theme.danger, 1.2) : Theme.danger) : (area.pressed ? Theme.raisedPressed : Theme.raised)
        border.width: button.activeFocus ? 3 : 0
        border.color: Theme.focus
    }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.unit
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.icon !== ""
            name: button.icon
            size: 24
            color: caption.color
        }
        Label {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - Theme.unit * 4 - (button.icon !== "" ? 24 + row.spacing : 0))
            height: button.height
            horizontalAlignment: Text.AlignHCenter
            bold: true
            color: button.primary ? Theme.inkOnAccent : Theme.ink
            // A caption too long for its button wraps onto a second line rather than shrinking.
            bestFit: false
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            balanced: true
            lineHeight: 0.9
        }
    }
    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: button.activate()
        onDoubleClicked: if (!button.adds)
            button.activate()
    }
}
