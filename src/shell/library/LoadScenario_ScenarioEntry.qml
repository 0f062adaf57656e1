import QtQuick
import Quillmere

LoadScenario_ScenarioEntry {
    id: entry

    width: parent ? parent.width : 0
    height: look.implicitHeight

    ListRow {
        id: look

        width: entry.width
        operation: "Click"
        selected: entry.selected
        // Named by its title, as players see it; the file name it is kept under follows where it differs.
        label.text: entry.title
        label.anchors.leftMargin: Theme.unit * 4 + icon.width
        label.anchors.verticalCenterOffset: file.visible ? -file.height / 2 : 0

        Image {
            id: icon

            anchors.left: parent.left
            anchors.leftMargin: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.unit * 5
            height: width
            source: entry.iconSource
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Label {
            id: file

            anchors.left: look.label.left
            anchors.right: look.label.right
            anchors.top: look.label.bottom
            visible: entry.filename !== entry.title
            text: entry.filename
            fontSize: Theme.small
            color: Theme.inkMuted
            elide: Text.ElideMiddle
        }
    }
}
