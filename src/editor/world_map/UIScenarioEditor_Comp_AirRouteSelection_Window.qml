import QtQuick
import Quillmere

UIScenarioEditor_Comp_AirRouteSelection_Window {
    id: picker

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }
    Rectangle {
        anchors.centerIn: parent
        width: 640
        height: parent.height - Theme.margin * 2
        radius: Theme.radius
        color: Theme.surface

        Label {
            id: heading

            anchors.left: parent.left
            anchors.right: close.left
            anchors.top: parent.top
            anchors.margins: Theme.unit * 3
            height: Theme.touch
            tag: "UI_Air_Route_Choose_Destination"
            fontSize: Theme.heading
            bold: true
        }
        IconButton {
            id: close

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.unit * 3
            icon: "x-lg"
            tag: "UI_Close"
            operation: "ClickClose"
        }
        ListView {
            id: rows

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: heading.bottom
            anchors.bottom: parent.bottom
            anchors.margins: Theme.unit * 3
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: picker.rows
            delegate: ListRow {
                required property int index
                required property string modelData

                width: rows.width - Theme.unit * 2
                operation: ""
                label.text: modelData
                onClicked: picker.Item_onClick(index)
            }

            Rectangle {
                anchors.right: parent.right
                y: rows.visibleArea.yPosition * rows.height
                width: 4
                radius: 2
                height: rows.visibleArea.heightRatio * rows.height
                visible: rows.visibleArea.heightRatio < 1
                color: Theme.outline
            }
        }
    }
}
