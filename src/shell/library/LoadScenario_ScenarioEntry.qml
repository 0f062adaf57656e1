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
        label.text: entry.filename
        label.anchors.leftMargin: Theme.unit * 4 + icon.width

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
    }
}
