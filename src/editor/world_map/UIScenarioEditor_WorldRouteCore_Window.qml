import QtQuick
import Quillmere

UIScenarioEditor_WorldRouteCore_Window {
    id: page

    itemHolder: column

    ScreenFrame {
        titleText: page.title
        helpOperation: "ClickTooltip"
        menuOperation: "ClickMenu"

        Flickable {
            id: scroller

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: footer.top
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
                tag: page.isAir ? "UI_Air_Route_No_Routes" : "UI_Sea_Route_No_Routes"
                color: Theme.inkMuted
            }
        }
        ScrollSign {
            view: scroller
        }
        Rectangle {
            id: footer

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.touch + Theme.unit * 4
            color: Theme.surface

            // The bar spans the routes' column: the stepper under its left edge beside the add button under its
            // right, or, with no button, in its middle.
            Item {
                id: lane

                objectName: "lane"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: column.width

                CountryStepper {
                    objectName: "stepper"
                    anchors.left: page.isAir ? parent.left : undefined
                    anchors.horizontalCenter: page.isAir ? undefined : parent.horizontalCenter
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.currentCountry
                    previousOperation: "ClickPrevCountry"
                    nextOperation: "ClickNextCountry"
                }
                TextButton {
                    objectName: "add"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: page.isAir
                    operation: "ClickAdd"
                    adds: true
                    tag: "UI_Air_Route_Add"
                    icon: "plus-circle"
                    primary: true
                }
            }
        }
    }
}
