import QtQuick
import QtQuick.Layouts
import Quillmere

UIScenarioEditor_WorldLab_Window {
    id: hub

    ScreenFrame {
        titleTag: "UI_World_Editor"
        helpOperation: "ClickTooltip"
        menuOperation: "ClickMenu"

        RowLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - Theme.margin * 2, 1180)
            height: 300
            spacing: Theme.unit * 3

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                operation: "ClickCountries"
                icon: "map"
                tag: "UI_Editor_Countries_Card"
                lineTag: "UI_Editor_Countries_Card_Line"
                primary: true
            }

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                operation: "ClickAirRoutes"
                icon: "airplane"
                tag: "UI_Editor_Air_Routes_Card"
                lineTag: "UI_Editor_Air_Routes_Card_Line"
            }

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                operation: "ClickSeaRoutes"
                icon: "water"
                tag: "UI_Editor_Sea_Routes_Card"
                lineTag: "UI_Editor_Sea_Routes_Card_Line"
            }
        }
    }
}
