import QtQuick
import QtQuick.Layouts
import Quillmere

UIScenarioEditor_SaveAs_Window {
    id: page

    scenarioEntryHolder: rows.holder

    ScreenFrame {
        titleTag: page.firstSave ? "UI_Save_Title" : "UI_Options_Save_As"
        helpOperation: "ClickTooltip"

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.unit * 3

            // A layout fills by default: the field's half is fixed, so that the list's half does not shrink to the
            // width of its heading.
            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: parent.width * 0.5
                Layout.fillHeight: true
                spacing: Theme.unit * 2

                Label {
                    Layout.fillWidth: true
                    tag: "UI_Save_As_Name"
                    bold: true
                }
                TextEntry {
                    Layout.fillWidth: true
                    text: page.filename
                    placeholder: page.filename
                    focus: true
                    onTyping: text => page.filename = text
                    onEdited: text => page.filename = text
                    onAccepted: page.ClickSave()
                }
                // Why Save is not offered for the name typed, in place of the hint while there is a reason.
                Label {
                    Layout.fillWidth: true
                    tag: page.canSave ? "UI_Save_As_Hint" : page.problemTag
                    color: page.canSave ? Theme.inkMuted : Theme.accent
                    wrapMode: Text.Wrap
                    bestFit: false
                }
                Item {
                    Layout.fillHeight: true
                }
                TextButton {
                    Layout.alignment: Qt.AlignRight
                    operation: "ClickSave"
                    tag: "UI_Options_Save"
                    icon: "check2"
                    primary: true
                    enabled: page.canSave
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.unit

                Label {
                    Layout.fillWidth: true
                    tag: "UI_Save_As_Replace"
                    color: Theme.inkMuted
                }
                ListFrame {
                    id: rows

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    emptyTag: "UI_Save_As_None_To_Replace"
                    holder.spacing: Theme.unit
                }
            }
        }
    }
}
