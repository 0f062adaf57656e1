import QtQuick
import Quillmere

UIScenarioEditor_Event_Outcome_NewsTrigger_Window {
    id: overlay

    buttonHolder: frame.buttonHolder
    itemHolder: column

    OverlayFrame {
        id: frame

        overlay: overlay

        Flickable {
            id: scroller

            anchors.fill: parent
            anchors.topMargin: Theme.unit * 2
            anchors.rightMargin: Theme.unit * 2
            contentHeight: column.implicitHeight + Theme.unit * 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column

                width: Math.min(scroller.width, 880)
                x: (scroller.width - width) / 2
                spacing: Theme.unit * 1.5
            }
        }
        ScrollSign {
            view: scroller
            gap: Theme.unit / 2
        }
    }
}
