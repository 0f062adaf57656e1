import QtQuick
import Quillmere

UIScenarioEditor_Comp_LanguageEntry {
    id: comp

    width: parent ? parent.width : 0
    height: Theme.touch + Theme.unit * 3

    // One line a language: its name and state on the left, its actions on the right.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface

        Row {
            x: Theme.unit * 2.5
            width: parent.width - Theme.unit * 5
            height: parent.height
            spacing: Theme.unit * 2

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - buttons.width - Theme.unit * 2

                Label {
                    width: parent.width
                    tag: comp.titleTag
                    bold: true
                }
                Label {
                    width: parent.width
                    tag: comp.isEnabled ? "UI_Language_Enabled" : "UI_Language_Not_Enabled"
                    color: comp.isEnabled ? Theme.accent : Theme.inkMuted
                    fontSize: Theme.small
                }
            }
            Row {
                id: buttons

                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.unit

                TextButton {
                    visible: !comp.isEnabled
                    operation: "ClickEnable"
                    tag: "UI_Language_Enable"
                    icon: "translate"
                }
                TextButton {
                    visible: comp.isEnabled
                    operation: "ClickReExport"
                    tag: "UI_Language_Reexport"
                    icon: "box-arrow-up"
                }
                TextButton {
                    visible: comp.isEnabled
                    operation: "ClickImport"
                    adds: true
                    tag: "UI_Language_Import"
                    icon: "box-arrow-in-down"
                }
            }
        }
    }
}
