import QtQuick
import Quillmere

UIScenarioEditor_Comp_Event_Select_Variable_Window {
    id: browser

    titleTypeTag: "UI_Event_Select_Variable"

    MessageBox {
        headingText: browser.heading
        closeOperation: "ClickedClose"
        panelWidth: 760

        extra: Column {
            width: parent.width
            spacing: Theme.unit * 2

            Row {
                width: parent.width
                spacing: Theme.unit * 2

                TextEntry {
                    id: search

                    width: parent.width - complexity.width - parent.spacing
                    placeholder: browser.searchHint
                    text: browser.search
                    onEdited: text => browser.OnEndEditSearch(text)
                }
                TextButton {
                    id: complexity

                    operation: "ClickChangeComplexity"
                    icon: "sliders"
                    text: browser.complexityButtonText
                }
            }
            ListFrame {
                id: list

                width: parent.width
                height: Math.min(360, Math.max(Theme.touch * 2, holder.height + Theme.unit * 2))
                emptyTag: "UI_Event_No_Variables"

                Repeater {
                    model: browser.rows

                    Item {
                        id: line

                        required property int index
                        required property var modelData

                        width: list.holder.width
                        height: Theme.touch + Theme.unit

                        ListRow {
                            x: line.modelData.header ? 0 : Theme.unit * 5
                            width: line.width - x - (help.visible ? help.width + Theme.unit : 0)
                            operation: ""
                            selected: line.modelData.selected
                            label.text: line.modelData.label
                            label.bold: line.modelData.header
                            label.anchors.leftMargin: line.modelData.header ? Theme.unit * 7 : Theme.unit * 3
                            onClicked: browser.ClickRow(line.index)

                            Icon {
                                visible: line.modelData.header
                                x: Theme.unit * 2
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron-right"
                                rotation: line.modelData.open ? 90 : 0
                                size: 22
                                color: Theme.accent
                            }
                        }
                        IconButton {
                            id: help

                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: line.modelData.hasHelp
                            icon: "question-circle"
                            tag: "UI_Help"
                            onClicked: browser.ClickRowHelp(line.index)
                        }
                    }
                }
            }
            Label {
                width: parent.width
                height: Theme.touch * 0.6
                text: browser.chosenText
                tag: browser.chosenText === "" ? "UI_Event_No_Variable_Chosen" : ""
                color: browser.chosenText === "" ? Theme.inkMuted : Theme.accent
                horizontalAlignment: Text.AlignHCenter
            }
        }

        TextButton {
            operation: "ClickedClose"
            tag: "UI_Cancel"
        }
        TextButton {
            operation: "ClickedApply"
            tag: "UI_OK"
            primary: true
            enabled: browser.canApply
        }
    }
}
