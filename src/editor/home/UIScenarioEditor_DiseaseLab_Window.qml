import QtQuick
import QtQuick.Layouts
import Quillmere

UIScenarioEditor_DiseaseLab_Window {
    id: hub

    ScreenFrame {
        titleTag: "UI_Morbex_Editor"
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
                operation: "ClickStartingStats"
                icon: "clipboard2-pulse"
                tag: "UI_Editor_Starting_Stats_Card"
                lineTag: "UI_Editor_Starting_Stats_Card_Line"
                primary: true
            }

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                operation: "ClickTransmissions"
                icon: "wind"
                tag: "UI_Editor_Transmissions_Card"
                lineTag: "UI_Editor_Transmissions_Card_Line"
            }

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                operation: "ClickSymptoms"
                icon: "thermometer-half"
                tag: "UI_Editor_Symptoms_Card"
                lineTag: "UI_Editor_Symptoms_Card_Line"
            }

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                operation: "ClickAbilities"
                icon: "shield-shaded"
                tag: "UI_Editor_Abilities_Card"
                lineTag: "UI_Editor_Abilities_Card_Line"
            }
        }
    }
}
