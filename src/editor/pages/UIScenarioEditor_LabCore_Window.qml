import QtQuick
import QtQuick.Layouts
import Quillmere

UIScenarioEditor_LabCore_Window {
    id: page

    buttonHolder: groups
    itemHolder: column
    scrollRect: scroller

    ScreenFrame {
        titleText: page.title
        helpOperation: page.hasHelp ? "ClickTooltip" : ""
        menuOperation: "ClickMenu"

        Rectangle {
            id: menu

            width: 280
            height: parent.height
            color: Theme.surface
            visible: page.groupTags.length > 1

            Flickable {
                id: menuScroller

                anchors.fill: parent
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
        }
        Flickable {
            id: scroller

            anchors.left: menu.visible ? menu.right : parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: Theme.unit * 3
            contentHeight: column.implicitHeight + Theme.unit * 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: column

                width: Math.min(scroller.width, 960)
                x: (scroller.width - width) / 2
                spacing: Theme.unit * 1.5
            }
            Label {
                anchors.centerIn: parent
                visible: page.empty
                tag: "UI_Editor_Page_Empty"
                color: Theme.inkMuted
            }
        }
        ScrollSign {
            view: scroller
        }
    }
}
