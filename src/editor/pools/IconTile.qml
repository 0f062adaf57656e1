import QtQuick
import Quillmere

// The look of a tile of the icon chooser: the image on a raised square, framed with the accent while it is chosen.
FocusScope {
    id: tile

    property bool selected: false
    property string source
    property string name

    function activate() {
        Ops.run(tile, "Click");
    }

    implicitWidth: Theme.unit * 12
    implicitHeight: Theme.unit * 12
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tile.name === "" ? "None" : tile.name
    Accessible.selected: tile.selected
    Accessible.onPressAction: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.unit / 2
        radius: Theme.radius
        color: area.pressed ? Theme.raisedPressed : tile.selected ? Theme.raised : Theme.sunken
        border.width: tile.activeFocus || tile.selected ? 3 : 0
        border.color: tile.activeFocus ? Theme.focus : Theme.accent

        Image {
            anchors.centerIn: parent
            width: parent.width - Theme.unit * 3
            height: width
            source: tile.source
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectFit
            smooth: true
            // The software renderer cannot tint, so an unchosen tile is dimmed instead.
            opacity: tile.selected ? 1 : 0.55
        }
    }
    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: tile.activate()
    }
}
