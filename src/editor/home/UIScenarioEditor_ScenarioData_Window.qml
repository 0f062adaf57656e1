import QtQuick
import QtQuick.Layouts
import Quillmere

UIScenarioEditor_ScenarioData_Window {
    id: hub

    ScreenFrame {
        titleTag: "UI_Editor_Scenario_Card"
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
                operation: "ClickScenarioData"
                icon: "sliders"
                tag: "UI_Scenario_Info_Editor"
                lineTag: "UI_Editor_Settings_Card_Line"
                primary: true
            }

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                operation: "ClickTranslations"
                icon: "translate"
                tag: "UI_Editor_Translations_Card"
                lineTag: "UI_Editor_Translations_Card_Line"
            }
        }
    }
}
