import QtQuick
import Quillmere

UIScenarioEditor_WorldMap_Window {
    id: window

    map: worldMap
    listItemHolder: rows.holder

    ScreenFrame {
        titleText: window.title
        helpOperation: window.showHelp ? "ClickTooltip" : ""
        menuOperation: "ClickMenu"

        Rectangle {
            id: sea

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: footer.top
            anchors.margins: Theme.unit * 2
            radius: Theme.radius
            color: Theme.sunken
            visible: window.isMapView

            CountryMap {
                id: worldMap

                anchors.fill: parent
                anchors.margins: Theme.unit * 2
                landColor: "#2f4a70"
                borderColor: "#5f7fa8"
                selectedColor: Theme.accent
                seaColor: Theme.sunken
                Accessible.role: Accessible.Graphic
                Accessible.name: window.currentCountry
            }
        }
        ListFrame {
            id: rows

            anchors.fill: sea
            visible: !window.isMapView
            emptyTag: "UI_World_No_Countries"
        }
        Rectangle {
            id: footer

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.touch + Theme.unit * 4
            color: Theme.surface

            Row {
                anchors.left: parent.left
                anchors.leftMargin: Theme.unit * 2
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.unit

                IconButton {
                    icon: "map"
                    tag: "UI_World_Map_View"
                    operation: "ClickMapView"
                    visible: !window.isMapView
                }
                IconButton {
                    icon: "journal-text"
                    tag: "UI_World_List_View"
                    operation: "ClickListView"
                    visible: window.isMapView
                }
                CountryStepper {
                    text: window.currentCountry
                    previousOperation: "ClickScrollCountryPrev"
                    nextOperation: "ClickScrollCountryNext"
                }
            }
            TextButton {
                anchors.right: parent.right
                anchors.rightMargin: Theme.unit * 2
                anchors.verticalCenter: parent.verticalCenter
                operation: "ClickEdit"
                tag: "UI_Edit"
                icon: "pencil-square"
                primary: true
                enabled: window.currentIndex >= 0
            }
        }
    }
}
