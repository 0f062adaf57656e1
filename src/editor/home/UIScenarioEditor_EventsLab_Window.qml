import QtQuick
import QtQuick.Layouts
import Quillmere

UIScenarioEditor_EventsLab_Window {
    id: hub

    ScreenFrame {
        titleTag: "UI_Event_Editor"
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
                operation: "ClickCustomEvents"
                icon: "lightning-charge"
                tag: "UI_Editor_Custom_Events_Card"
                lineTag: "UI_Editor_Custom_Events_Card_Line"
                primary: true
            }

            HubCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                operation: "ClickDefaultEvents"
                icon: "newspaper"
                tag: "UI_Editor_Default_Events_Card"
                lineTag: "UI_Editor_Default_Events_Card_Line"
            }
        }
    }
}
