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
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.unit * 3
            // Clear of the close button on both sides, so that it is centred as the other pickers' headings are.
            anchors.leftMargin: Theme.unit * 4 + close.width
            anchors.rightMargin: anchors.leftMargin
            height: Theme.touch
            tag: "UI_Air_Route_Choose_Destination"
            fontSize: Theme.heading
            bold: true
            horizontalAlignment: Text.AlignHCenter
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
            anchors.rightMargin: Theme.unit * 5
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: picker.rows
            delegate: ListRow {
                required property int index
                required property string modelData

                width: rows.width
                operation: ""
                label.text: modelData
                onClicked: picker.Item_onClick(index)
            }
        }
        ScrollSign {
            view: rows
        }
    }
}
