import QtQuick
import Quillmere

UIScenarioEditor_EventCore_Window {
    id: page

    buttonHolder: groups
    itemHolder: column
    scrollRect: scroller

    ScreenFrame {
        titleText: page.title
        menuOperation: "ClickMenu"

        Rectangle {
            id: menu

            width: 280
            height: parent.height
            color: Theme.surface

            Flickable {
                id: menuScroller

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: stepper.top
                anchors.margins: Theme.unit * 2
                contentHeight: groups.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: groups

                    width: parent.width
                }
            }
            ScrollSign {
                view: menuScroller
                gap: Theme.unit / 2
            }
            // Steps through the scenario's events without going back to the list.
            Row {
                id: stepper

                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottomMargin: Theme.unit * 2
                spacing: Theme.unit * 2
                visible: page.eventCount > 1

                IconButton {
                    operation: "ClickPrevious"
                    icon: "chevron-left"
                    tag: "UI_Event_Previous"
                }
                Label {
                    width: 120
                    height: Theme.touch
                    text: page.eventPosition
                    color: Theme.inkMuted
                    fontSize: Theme.small
                    horizontalAlignment: Text.AlignHCenter
                    bestFit: false
                    wrapMode: Text.WordWrap
                    balanced: true
                    lineHeight: 0.9
                }
                IconButton {
                    operation: "ClickNext"
                    icon: "chevron-right"
                    tag: "UI_Event_Next"
                }
            }
        }
        // What the page cannot show as blocks, or a name another event shares, stands above the page.
        Column {
            id: notes

            anchors.left: menu.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.unit * 3
            spacing: Theme.unit
            visible: page.nameNotice !== "" || page.keptNote !== ""

            Label {
                width: parent.width
                visible: page.nameNotice !== ""
                text: page.nameNotice
                wrapMode: Text.WordWrap
                bestFit: false
            }
            Label {
                width: parent.width
                visible: page.keptNote !== ""
                text: page.keptNote
                wrapMode: Text.WordWrap
                bestFit: false
                color: Theme.inkMuted
            }
        }
        Flickable {
            id: scroller

            anchors.left: menu.right
            anchors.right: parent.right
            anchors.top: notes.visible ? notes.bottom : parent.top
            anchors.bottom: tools.visible ? tools.top : parent.bottom
            anchors.margins: Theme.unit * 3
            contentHeight: (page.blockSection ? blockList.implicitHeight : column.implicitHeight) + Theme.unit * 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: column

                visible: !page.blockSection
                width: Math.min(scroller.width, 960)
                x: (scroller.width - width) / 2
                spacing: Theme.unit * 1.5
            }
            Column {
                id: blockList

                visible: page.blockSection
                width: Math.min(scroller.width, 1100)
                x: (scroller.width - width) / 2

                BlockLines {
                    width: parent.width
                    host: page
                }
            }
        }
        ScrollSign {
            view: scroller
        }
        // Outside the list, so that it centres in the visible area rather than in the list's empty content.
        Label {
            anchors.centerIn: scroller
            width: Math.min(scroller.width, 720)
            visible: page.blockSection && page.rowCount === 0 && page.keptNote === ""
            tag: page.helpTag
            wrapMode: Text.WordWrap
            bestFit: false
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkMuted
        }
        BlockToolBar {
            id: tools

            host: page
            visible: page.blockSection
            anchors.left: menu.right
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }
}
