import QtQuick
import QtQuick.Layouts
import Quillmere

ExportScenarioWindow {
    id: list

    scenarioEntryHolder: rows.holder

    ScreenFrame {
        titleTag: "UI_Export_Scenario_Title"
        backOperation: "ClickMainMenu"
        helpOperation: "ClickTooltip"
        menuOperation: "ClickSettings"
        menuIcon: "gear"
        menuTag: "UI_Settings"

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.unit * 3

            ListFrame {
                id: rows

                Layout.preferredWidth: parent.width * 0.42
                Layout.fillHeight: true
                emptyTag: "UI_Library_Empty"
                holder.spacing: Theme.unit
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.radius * 1.5
                color: Theme.surface

                Label {
                    anchors.centerIn: parent
                    width: parent.width - Theme.margin * 2
                    visible: !list.hasSelection && !list.empty
                    tag: "UI_Library_Pick_One"
                    color: Theme.inkMuted
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    spacing: Theme.unit * 2
                    visible: list.hasSelection

                    Label {
                        Layout.fillWidth: true
                        text: list.selectedTitle
                        fontSize: Theme.heading
                        bold: true
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        bestFit: false
                    }
                    Label {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: list.selectedDescription
                        color: Theme.inkMuted
                        wrapMode: Text.Wrap
                        verticalAlignment: Text.AlignTop
                        bestFit: false
                    }
                    Row {
                        Layout.alignment: Qt.AlignRight
                        spacing: Theme.unit * 2
                        TextButton {
                            operation: "ClickShare"
                            tag: "UI_Library_Share"
                            icon: "share"
                            primary: true
                        }
                    }
                }
            }
        }
    }
}
