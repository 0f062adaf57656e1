import QtQuick
import Quillmere

// A large overlay over the dimmed event window: its title with Cancel and OK, a side menu of sub-sections, and
// the overlay's content beside it.
Item {
    id: frame

    required property var overlay
    // Where the overlay places its side-menu buttons.
    property alias buttonHolder: menu
    default property alias content: body.data

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.dim

        MouseArea {
            anchors.fill: parent
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.unit * 3
        radius: Theme.radius * 1.5
        color: Theme.background
        border.color: Theme.outline
        clip: true

        Rectangle {
            id: bar

            width: parent.width
            height: Theme.barHeight
            radius: Theme.radius * 1.5
            color: Theme.surface

            // Square lower corners: the bar meets the content below it.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            Label {
                anchors.left: parent.left
                anchors.right: actions.left
                anchors.leftMargin: Theme.unit * 3
                anchors.rightMargin: Theme.unit * 2
                height: parent.height
                text: frame.overlay.heading
                fontSize: Theme.heading
                bold: true
            }
            Row {
                id: actions

                anchors.right: parent.right
                anchors.rightMargin: Theme.unit * 2
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.unit * 1.5

                TextButton {
                    operation: "ClickedClose"
                    tag: "UI_Cancel"
                }
                TextButton {
                    operation: "ClickedApply"
                    tag: "UI_OK"
                    primary: true
                    enabled: frame.overlay.canApply
                }
            }
        }
        Column {
            id: menu

            anchors.top: bar.bottom
            anchors.left: parent.left
            anchors.margins: Theme.unit * 2
            width: 248
        }
        Item {
            id: body

            anchors.top: bar.bottom
            anchors.left: menu.right
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.unit * 2
            anchors.rightMargin: Theme.unit * 2
            anchors.bottomMargin: Theme.unit
        }
    }
}
