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

    implicitWidth: Theme.unit * 33
    implicitHeight: Theme.unit * 12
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
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.unit * 7
        height: width
        source: tile.iconSource
        sourceSize: Qt.size(width * 2, height * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Label {
        id: name

        anchors.left: picture.right
        anchors.right: check.left
        anchors.top: parent.top
        anchors.leftMargin: Theme.unit * 2
        anchors.rightMargin: Theme.unit
        anchors.topMargin: Theme.unit * 2
        height: Theme.unit * 4
        fontSize: Theme.body
        bold: true
    }
    Label {
        id: description

        anchors.left: name.left
        anchors.right: parent.right
        anchors.top: name.bottom
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.unit * 2
        anchors.bottomMargin: Theme.unit * 2
        fontSize: Theme.small
        minimumSize: 11
        color: Theme.inkMuted
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        verticalAlignment: Text.AlignTop
    }
    Icon {
        id: check

        anchors.right: parent.right
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: name.verticalCenter
        visible: tile.selected
        name: "check2"
        size: 22
        color: Theme.accent
    }
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: tile.activate()
    }
}
