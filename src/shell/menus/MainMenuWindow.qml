import QtQuick
import QtQuick.Layouts
import Quillmere

MainMenuWindow {
    id: window

    ScreenFrame {
        showBack: false
        titleText: "Quillmere"

        // A quiet cluster of rings in the corner, as cells seen under glass.
        Item {
            anchors.right: parent.right
            anchors.top: parent.top
            width: 520
            height: 520
            clip: true
            opacity: 0.8

            Repeater {
                model: [{
                        "size": 640,
                        "x": 120,
                        "y": -260,
                        "alpha": 0.10
                    }, {
                        "size": 420,
                        "x": 230,
                        "y": -150,
                        "alpha": 0.16
                    }, {
                        "size": 220,
                        "x": 330,
                        "y": -50,
                        "alpha": 0.24
                    }, {
                        "size": 56,
                        "x": 300,
                        "y": 250,
                        "alpha": 0.5
                    }, {
                        "size": 28,
                        "x": 420,
                        "y": 300,
                        "alpha": 0.4
                    }]

                Rectangle {
                    required property var modelData

                    x: modelData.x
                    y: modelData.y
                    width: modelData.size
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.width: modelData.size > 100 ? 2 : 6
                    border.color: Theme.accent
                    opacity: modelData.alpha
                }
            }
        }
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
                    operation: "ClickSettings"
                    tag: "UI_Settings"
                    icon: "gear"
                }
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
