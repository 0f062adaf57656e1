import QtQuick
import QtQuick.Layouts
import Quillmere

UIScenarioEditor_GovActionsLab_Window {
    id: hub

    ScreenFrame {
        titleTag: "UI_Government_Editor"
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
                visible: hub.shownGroups[0]
                operation: "ClickStandardGovActions"
                icon: "bank"
                tag: "UI_Editor_Gov_Standard_Card"
                lineTag: "UI_Editor_Gov_Standard_Card_Line"
                primary: true
            }

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: hub.shownGroups[1]
                operation: "ClickTolvanGovActions"
                icon: "bug"
                tag: "UI_Editor_Gov_Tolvan_Card"
                lineTag: "UI_Editor_Gov_Tolvan_Card_Line"
            }

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: hub.shownGroups[2]
                operation: "ClickGrevikGovActions"
                icon: "hurricane"
                tag: "UI_Editor_Gov_Grevik_Card"
                lineTag: "UI_Editor_Gov_Grevik_Card_Line"
            }

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: hub.shownGroups[3]
                operation: "ClickFendorGovActions"
                icon: "snow"
                tag: "UI_Editor_Gov_Fendor_Card"
                lineTag: "UI_Editor_Gov_Fendor_Card_Line"
            }

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: hub.shownGroups[4]
                operation: "ClickVampireGovActions"
                icon: "moon-stars"
                tag: "UI_Editor_Gov_Vampire_Card"
                lineTag: "UI_Editor_Gov_Vampire_Card_Line"
            }
        }
    }
}
