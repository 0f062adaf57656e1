import QtQuick
import Quillmere

// The frame of every screen: back on the left, the title, then help and menu on the right, over the page's
// content, which goes inside the frame below the bar. `tools` go in the bar before help, such as the stepping
// buttons of a page that shows one item of a list.
Rectangle {
    id: frame

    property alias titleTag: heading.tag
    property alias titleText: heading.text
    property string backOperation: "ClickBack"
    property string helpOperation: ""
    property string menuOperation: ""
    property string menuIcon: "three-dots-vertical"
    property string menuTag: "UI_Menu"
    property bool showBack: true
    property alias tools: tools.data
    default property alias content: body.data

    color: Theme.background
    anchors.fill: parent

    Rectangle {
        id: bar

        width: parent.width
        height: Theme.barHeight
        color: Theme.surface

        IconButton {
            id: back

            anchors.left: parent.left
            anchors.leftMargin: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter
            visible: frame.showBack
            icon: "arrow-left"
            tag: "UI_Back"
            operation: frame.backOperation
        }
        Label {
            id: heading

            anchors.left: frame.showBack ? back.right : parent.left
            anchors.leftMargin: Theme.unit * 2
            anchors.right: actions.left
            anchors.rightMargin: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            fontSize: Theme.heading
            bold: true
            // A long title wraps onto a second line rather than shrinking below the size of every other title.
            bestFit: false
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            balanced: true
            lineHeight: 0.9
        }
        Row {
            id: actions

            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit
            Row {
                id: tools

                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.unit
            }
            IconButton {
                visible: frame.helpOperation !== ""
                icon: "question-circle"
                tag: "UI_Help"
                operation: frame.helpOperation
            }
            IconButton {
                visible: frame.menuOperation !== ""
                icon: frame.menuIcon
                tag: frame.menuTag
                operation: frame.menuOperation
            }
        }
    }
    Item {
        id: body

        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
