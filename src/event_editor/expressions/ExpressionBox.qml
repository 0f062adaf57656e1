import QtQuick
import Quillmere

// The frame of the expression overlays over the dimmed screen: the title and close button, the whole condition
// or change in one line, the editing area (its children, scrolled when long), and Cancel and OK.
Item {
    id: box

    property string titleText
    property string previewText
    property string hintText
    // A word on a complete tree that the game reads otherwise than the author may expect.
    property string cautionText
    property bool complete: false
    default property alias content: body.data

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
        width: Math.min(1180, box.width - Theme.margin * 2)
        height: Math.min(header.height + preview.height + scroller.contentHeight + footer.height + Theme.unit * 11, box.height - Theme.margin * 2)
        radius: Theme.radius * 1.5
        color: Theme.surface
        border.color: Theme.outline

        Item {
            id: header

            x: Theme.unit * 3
            y: Theme.unit * 2
            width: parent.width - Theme.unit * 6
            height: Theme.touch

            Label {
                anchors.left: parent.left
                anchors.right: close.left
                height: parent.height
                text: box.titleText
                fontSize: Theme.heading
                bold: true
                bestFit: false
                elide: Text.ElideRight
            }
            IconButton {
                id: close

                anchors.right: parent.right
                icon: "x-lg"
                tag: "UI_Close"
                operation: "ClickClose"
            }
        }
        Rectangle {
            id: preview

            anchors.top: header.bottom
            anchors.topMargin: Theme.unit
            x: Theme.unit * 3
            width: parent.width - Theme.unit * 6
            height: Theme.touch + Theme.unit
            radius: Theme.radius
            color: Theme.sunken
            border.color: box.complete ? Theme.outline : Theme.accent

            Label {
                anchors.fill: parent
                anchors.leftMargin: Theme.unit * 2
                anchors.rightMargin: Theme.unit * 2
                text: box.previewText
                fontSize: Theme.heading - 4
                bold: true
                elide: Text.ElideRight
                bestFit: false
            }
        }
        Flickable {
            id: scroller

            anchors.top: preview.bottom
            anchors.bottom: footer.top
            anchors.topMargin: Theme.unit * 2
            anchors.bottomMargin: Theme.unit * 2
            x: Theme.unit * 3
            width: parent.width - Theme.unit * 6
            contentHeight: body.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: body

                width: scroller.width
                spacing: Theme.unit * 2
            }
        }
        ScrollSign {
            view: scroller
        }
        Item {
            id: footer

            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.unit * 2
            x: Theme.unit * 3
            width: parent.width - Theme.unit * 6
            height: Theme.touch

            Label {
                anchors.left: parent.left
                anchors.right: buttons.left
                anchors.rightMargin: Theme.unit * 2
                height: parent.height
                text: box.complete ? box.cautionText : box.hintText
                color: box.complete ? Theme.inkMuted : Theme.accent
                wrapMode: Text.WordWrap
                bestFit: false
            }
            Row {
                id: buttons

                anchors.right: parent.right
                spacing: Theme.unit * 2

                TextButton {
                    operation: "ClickCancel"
                    tag: "UI_Cancel"
                }
                TextButton {
                    operation: "ClickApply"
                    tag: "UI_OK"
                    primary: true
                    enabled: box.complete
                }
            }
        }
    }
}
