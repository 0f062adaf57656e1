import QtQuick
import Quillmere

UIScenarioEditor_IconHolder {
    id: tile

    width: Theme.unit * 12
    height: Theme.unit * 12

    FocusScope {
        id: focus

        anchors.fill: parent
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: tile.name === "" ? "None" : tile.name
        Accessible.selected: tile.isSelected
        Accessible.onPressAction: tile.Click()
        Keys.onReturnPressed: tile.Click()
        Keys.onEnterPressed: tile.Click()
        Keys.onSpacePressed: tile.Click()

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.unit / 2
            radius: Theme.radius
            color: area.pressed ? Theme.raisedPressed : tile.isSelected ? Theme.raised : Theme.sunken
            border.width: focus.activeFocus || tile.isSelected ? 3 : 0
            border.color: focus.activeFocus ? Theme.focus : Theme.accent

            Image {
                anchors.centerIn: parent
                width: parent.width - Theme.unit * 3
                height: width
                source: tile.source
                sourceSize: Qt.size(width * 2, height * 2)
                fillMode: Image.PreserveAspectFit
                smooth: true
                // The software renderer cannot tint, so an unchosen tile is dimmed instead.
                opacity: tile.isSelected ? 1 : 0.55
            }
        }
        MouseArea {
            id: area

            anchors.fill: parent
            onClicked: tile.Click()
        }
    }
}
