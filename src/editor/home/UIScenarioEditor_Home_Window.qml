import QtQuick
import QtQuick.Layouts
import Quillmere

UIScenarioEditor_Home_Window {
    id: home

    component LabCard: HubCard {
        id: lab

        property bool isOn: false
        property string offOperation
        property string activeLineTag

        Layout.fillWidth: true
        Layout.fillHeight: true
        lineTag: lab.isOn ? lab.activeLineTag : "UI_Editor_Lab_Off_Line"
        opacity: lab.isOn ? 1 : 0.72

        IconButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.unit
            visible: lab.isOn
            icon: "x-lg"
            tag: "UI_Editor_Lab_Switch_Off"
            operation: lab.offOperation
        }
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.unit * 2.5
            visible: !lab.isOn
            width: offLabel.implicitWidth + Theme.unit * 3
            height: Theme.unit * 4
            radius: height / 2
            color: Theme.raised

            Label {
                id: offLabel

                anchors.centerIn: parent
                tag: "UI_Editor_Lab_Off"
                fontSize: Theme.small
                color: Theme.inkMuted
            }
        }
    }

    ScreenFrame {
        titleText: home.scenarioTitle
        helpOperation: "ClickTooltip"
        menuOperation: "ClickMenu"

        RowLayout {
            anchors.centerIn: parent
            width: parent.width - Theme.margin * 2
            height: Math.min(parent.height - Theme.margin * 2, 560)
            spacing: Theme.unit * 3

            HubCard {
                Layout.preferredWidth: parent.width * 0.28
                Layout.fillHeight: true
                operation: "ClickScenarioData"
                icon: "journal-text"
                tag: "UI_Editor_Scenario_Card"
                lineTag: "UI_Editor_Scenario_Card_Line"
                primary: true
            }
            GridLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                columns: 2
                rowSpacing: Theme.unit * 3
                columnSpacing: Theme.unit * 3

                LabCard {
                    operation: "ClickDiseaseLab"
                    offOperation: "ClickCloseDiseaseLab"
                    isOn: home.diseaseLabOn
                    icon: "virus"
                    tag: "UI_Morbex_Editor"
                    activeLineTag: "UI_Editor_Disease_Card_Line"
                }
                LabCard {
                    operation: "ClickWorldLab"
                    offOperation: "ClickCloseWorldLab"
                    isOn: home.worldLabOn
                    icon: "globe-americas"
                    tag: "UI_World_Editor"
                    activeLineTag: "UI_Editor_World_Card_Line"
                }
                LabCard {
                    operation: "ClickGovActionsLab"
                    offOperation: "ClickCloseGovActionsLab"
                    isOn: home.govActionsLabOn
                    icon: "bank"
                    tag: "UI_Government_Editor"
                    activeLineTag: "UI_Editor_Government_Card_Line"
                }
                LabCard {
                    operation: "ClickEventsLab"
                    offOperation: "ClickCloseEventsLab"
                    isOn: home.eventsLabOn
                    icon: "lightning-charge"
                    tag: "UI_Event_Editor"
                    activeLineTag: "UI_Editor_Events_Card_Line"
                }
            }
        }
    }
}
