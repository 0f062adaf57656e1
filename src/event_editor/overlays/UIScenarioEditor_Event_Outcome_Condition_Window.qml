import QtQuick
import Quillmere

UIScenarioEditor_Event_Outcome_Condition_Window {
    id: overlay

    buttonHolder: frame.buttonHolder
    titleActionTag: "UI_Event_Outcome_Condition_Action"

    OverlayFrame {
        id: frame

        overlay: overlay

        Flickable {
            id: scroller

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: tools.top
            anchors.topMargin: Theme.unit * 2
            anchors.rightMargin: Theme.unit * 2
            contentHeight: lines.implicitHeight + Theme.unit * 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            BlockLines {
                id: lines

                width: scroller.width
                host: overlay
            }
            Label {
                anchors.centerIn: parent
                width: Math.min(scroller.width, 640)
                visible: overlay.rowCount === 0
                tag: overlay.helpTag
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkMuted
            }
        }
        ScrollSign {
            view: scroller
            gap: Theme.unit / 2
        }
        BlockToolBar {
            id: tools

            host: overlay
            width: parent.width
            anchors.bottom: parent.bottom
        }
    }
}
