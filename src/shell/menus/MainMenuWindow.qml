import QtQuick
import QtQuick.Layouts
import Quillmere

MainMenuWindow {
    id: window

    ScreenFrame {
        showBack: false
        titleText: "Quillmere"
        menuOperation: "ClickSettings"
        menuIcon: "gear"
        menuTag: "UI_Settings"

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - Theme.margin * 2, 1040)
            spacing: Theme.unit * 4

            Column {
                Layout.fillWidth: true
                spacing: Theme.unit

                Label {
                    width: parent.width
                    height: Theme.unit * 7
                    tag: "UI_Main_Menu_Welcome"
                    fontSize: Theme.title
                    bold: true
                }
                Label {
                    width: parent.width
                    tag: "UI_Main_Menu_Welcome_Line"
                    bestFit: false
                    wrapMode: Text.Wrap
                    color: Theme.inkMuted
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.unit * 3

                HubCard {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 248
                    operation: "ClickCreate"
                    icon: "pencil-square"
                    tag: "UI_Main_Menu_Create"
                    lineTag: "UI_Main_Menu_Create_Line"
                    primary: true
                    focus: true
                }
                HubCard {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 248
                    operation: "ClickShare"
                    icon: "share"
                    tag: "UI_Main_Menu_Share"
                    lineTag: "UI_Main_Menu_Share_Line"
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: Theme.unit * 2

                TextButton {
                    operation: "ClickAbout"
                    tag: "UI_About"
                    icon: "info-circle"
                }
                TextButton {
                    operation: "ClickFlag"
                    tag: "UI_Main_Menu_Play_Game"
                    icon: "controller"
                }
                TextButton {
                    operation: "ClickMerch"
                    tag: "UI_Main_Menu_Merch"
                    icon: "bag-heart"
                }
                TextButton {
                    visible: window.development
                    operation: "ClickDebugScenarios"
                    tag: "UI_Main_Menu_Debug"
                    icon: "bug"
                }
            }
        }
    }
}
