import QtQuick
import QtQuick.Layouts
import Quillmere

// A modal box over the dimmed screen: an optional icon and heading, a message, and a row of buttons (the box's
// children).
Item {
    id: box

    property string badgeIcon: ""
    // The box asks for something that cannot be undone: its badge is drawn in the colour of what destroys.
    property bool destructive: false
    property alias headingTag: heading.tag
    property alias headingText: heading.text
    property alias message: message
    property int panelWidth: 640
    property string closeOperation: ""
    property alias extra: extraHolder.data
    default property alias buttons: buttonRow.data
    // A box with neither icon nor heading starts its content below the close button in the corner.
    readonly property real topInset: closeOperation !== "" && badgeIcon === "" && heading.shownText === "" ? Theme.touch + Theme.unit : Theme.margin

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
        // Taps beside the panel go nowhere.
        MouseArea {
            anchors.fill: parent
        }
    }
    Rectangle {
        id: panel

        anchors.centerIn: parent
        // Wider than asked when a language's buttons need it.
        width: Math.min(Math.max(box.panelWidth, buttonRow.implicitWidth + Theme.margin * 2), box.width - Theme.margin * 2)
        height: Math.min(column.implicitHeight + box.topInset + Theme.margin, box.height - Theme.margin * 2)
        radius: Theme.radius * 1.5
        color: Theme.surface
        border.color: Theme.outline

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: box.topInset
            spacing: Theme.unit * 3

            Rectangle {
                objectName: "badge"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Theme.unit * 8
                Layout.preferredHeight: Theme.unit * 8
                visible: box.badgeIcon !== ""
                radius: width / 2
                color: Theme.raised

                Icon {
                    anchors.centerIn: parent
                    name: box.badgeIcon
                    size: 32
                    color: box.destructive ? Theme.danger : Theme.accent
                }
            }
            Label {
                id: heading

                objectName: "heading"
                Layout.fillWidth: true
                // Clear of the close button in the corner, on both sides so that it stays centred.
                Layout.leftMargin: box.closeOperation !== "" ? Theme.touch - Theme.unit : 0
                Layout.rightMargin: Layout.leftMargin
                visible: shownText !== ""
                fontSize: Theme.heading
                bold: true
                horizontalAlignment: Text.AlignHCenter
                // A long heading wraps rather than shrinking below the size of every other heading.
                bestFit: false
                wrapMode: Text.WordWrap
                balanced: true
            }
            Item {
                visible: message.shownText !== ""
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: Math.min(message.implicitHeight, 380)
                Layout.minimumHeight: Math.min(message.implicitHeight, 380)

                Flickable {
                    id: messageScroller

                    anchors.fill: parent
                    // Room for the scroll sign, kept on both sides so that the message stays centred.
                    anchors.leftMargin: Theme.unit * 2
                    anchors.rightMargin: Theme.unit * 2
                    contentHeight: message.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Label {
                        id: message

                        width: parent.width
                        bestFit: false
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.inkMuted
                    }
                }
                ScrollSign {
                    view: messageScroller
                }
            }
            Item {
                id: extraHolder

                Layout.fillWidth: true
                Layout.preferredHeight: childrenRect.height
                visible: children.length > 0
            }
            Row {
                id: buttonRow

                Layout.alignment: Qt.AlignHCenter
                // A progress box has no buttons, and no gap is kept for them.
                visible: children.length > 0
                spacing: Theme.unit * 2
            }
        }
        IconButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.unit
            visible: box.closeOperation !== ""
            icon: "x-lg"
            tag: "UI_Close"
            operation: box.closeOperation
        }
    }
}
