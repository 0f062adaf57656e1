import QtQuick
import Quillmere

// A large card that leads to one part of the app: an icon, a name and one line that says what is inside.
// `primary` gives the card the accent, for the one main road of a screen.
FocusScope {
    id: card

    property string operation
    property string icon
    property alias tag: name.tag
    property alias lineTag: line.tag
    property bool primary: false
    readonly property bool pressed: area.pressed
    readonly property real nameHeight: name.implicitHeight
    signal clicked

    implicitWidth: 360
    implicitHeight: 232
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: name.shownText
    Accessible.description: line.shownText
    Accessible.onPressAction: activate()

    function activate() {
        clicked();
        Ops.run(card, operation);
    }

    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius * 1.5
        color: area.pressed ? Theme.raisedPressed : area.containsMouse ? Theme.raised : Theme.surface
        border.width: card.activeFocus ? 3 : 1
        border.color: card.activeFocus ? Theme.focus : card.primary ? Theme.accent : Theme.outline
    }
    Rectangle {
        id: badge

        x: Theme.unit * 3
        y: Theme.unit * 3
        width: Theme.unit * 9
        height: width
        radius: width / 2
        // Hovered, the card takes the badge's colour; the badge steps up so that it still stands out.
        color: card.primary ? Theme.accent : area.containsMouse && !area.pressed ? Theme.raisedPressed : Theme.raised

        Icon {
            anchors.centerIn: parent
            name: card.icon
            size: 36
            color: card.primary ? Theme.inkOnAccent : Theme.ink
        }
    }
    Label {
        id: name

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: badge.bottom
        anchors.margins: Theme.unit * 3
        // As tall as the tallest name among the cards beside it, so that their lines start level.
        height: {
            let tallest = Math.max(implicitHeight, Theme.unit * 5);
            const beside = card.parent ? card.parent.children : [];
            for (let i = 0; i < beside.length; ++i)
                if (beside[i].nameHeight !== undefined && beside[i].visible)
                    tallest = Math.max(tallest, beside[i].nameHeight);
            return tallest;
        }
        fontSize: Theme.heading
        bold: true
        // A long name wraps, and the line below makes room, rather than shrinking beside the other cards' names.
        bestFit: false
        wrapMode: Text.WordWrap
        balanced: true
        lineHeight: 0.9
        verticalAlignment: Text.AlignBottom
    }
    Label {
        id: line

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: name.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.unit * 3
        anchors.rightMargin: Theme.unit * 3
        anchors.topMargin: Theme.unit
        anchors.bottomMargin: Theme.unit * 3
        bestFit: false
        wrapMode: Text.WordWrap
        balanced: true
        verticalAlignment: Text.AlignTop
        color: Theme.inkMuted
    }
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: card.activate()
    }
}
