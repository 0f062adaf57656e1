import QtQuick
import Quillmere

// The look of a disease type in the disease chooser: the type's icon, its name and what sets it apart, lit with the
// accent and a check while it is chosen.
FocusScope {
    id: tile

    property bool selected: false
    property alias label: name
    property alias description: description
    property string iconSource

    function activate() {
        Ops.run(tile, "Click");
    }

    // Four to a row of the chooser, each tall enough for three lines of description clear of its edge.
    implicitWidth: Theme.unit * 34.5
    implicitHeight: Theme.unit * 16
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.CheckBox
    Accessible.name: name.shownText
    Accessible.description: description.shownText
    Accessible.checked: selected
    Accessible.onPressAction: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.unit / 2
        radius: Theme.radius
        color: area.pressed ? Theme.raisedPressed : tile.selected || area.containsMouse ? Theme.raised : Theme.sunken
        border.width: tile.activeFocus ? 3 : tile.selected ? 2 : 0
        border.color: tile.activeFocus ? Theme.focus : Theme.accent
    }
    Image {
        id: picture

        x: Theme.unit * 2
        y: Theme.unit * 1.5
        width: Theme.unit * 5
        height: width
        source: tile.iconSource
        sourceSize: Qt.size(width * 2, height * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Label {
        id: name

        anchors.left: picture.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.unit * 1.5
        anchors.rightMargin: Theme.unit * 2
        y: picture.y + Math.max(0, (picture.height - height) / 2)
        height: implicitHeight
        fontSize: Theme.body
        bold: true
        bestFit: false
        // A long name takes a second line beside the icon rather than shrinking.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        lineHeight: 0.8
        elide: Text.ElideRight
    }
    // Under the icon and the name, across the tile, so that three lines hold what sets the type apart.
    Label {
        id: description

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: name.y + name.height > picture.y + picture.height ? name.bottom : picture.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.unit * 2
        anchors.rightMargin: Theme.unit * 2
        anchors.topMargin: Theme.unit * 0.75
        anchors.bottomMargin: Theme.unit * 1.5
        fontSize: Theme.small
        bestFit: false
        color: Theme.inkMuted
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        verticalAlignment: Text.AlignTop
    }
    // A badge on the icon's corner while the type is chosen, so that the name keeps the tile's width.
    Rectangle {
        id: check

        x: picture.x + picture.width - width + Theme.unit / 2
        y: picture.y + picture.height - height + Theme.unit / 2
        width: Theme.unit * 2.75
        height: width
        radius: width / 2
        visible: tile.selected
        color: Theme.accent

        Icon {
            anchors.centerIn: parent
            name: "check2"
            size: 16
            color: Theme.inkOnAccent
        }
    }
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: tile.activate()
    }
}
