import QtQuick
import Quillmere

// A round button showing one stock icon; `tag` gives its accessible name.
FocusScope {
    id: button

    property string operation
    property string icon
    property string tag
    property bool primary: false
    // It adds, copies or imports: the second tap of a double tap is the same tap, so one item comes of it.
    property bool adds: false
    signal clicked

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: name.shownText
    Accessible.onPressAction: activate()

    function activate() {
        clicked();
        Ops.run(button, operation);
    }

    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()

    AutoTranslateLabel {
        id: name

        tag: button.tag
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.primary ? Theme.accent : area.pressed ? Theme.raisedPressed : area.containsMouse ? Theme.raised : "transparent"
        border.width: button.activeFocus ? 3 : 0
        border.color: Theme.focus
    }
    Icon {
        anchors.centerIn: parent
        name: button.icon
        size: 28
        color: button.primary ? Theme.inkOnAccent : Theme.ink
    }
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activate()
        onDoubleClicked: if (!button.adds)
            button.activate()
    }
}
