import QtQuick
import Quillmere

// One side of an expression: a row an operand with the operator in front of it and, with brackets on, its
// brackets and the arrows that move it.
ExpressionEditorSubpanel {
    id: side

    property string headingTag
    // What stands at the head of the side, such as the comparison it is compared by.
    property alias heading: headingSlot.data
    // False shows only the head: the comparison of a variable that is no number stands alone.
    property bool showRows: true
    readonly property int fixedWidth: Theme.touch * (advanced ? 7 : 3) + Theme.unit * (advanced ? 7 : 3)

    implicitHeight: column.implicitHeight

    AutoTranslateLabel {
        id: numberHint

        visible: false
        tag: "UI_Event_Type_Number"
    }

    Column {
        id: column

        width: side.width
        spacing: Theme.unit

        Item {
            width: parent.width
            height: Theme.touch

            Label {
                height: parent.height
                width: parent.width - tools.width
                visible: side.headingTag !== ""
                tag: side.headingTag
                color: Theme.inkMuted
                bestFit: false
            }
            Item {
                id: headingSlot

                width: childrenRect.width
                height: parent.height
            }
            Row {
                id: tools

                visible: side.showRows
                anchors.right: parent.right
                spacing: Theme.unit * 2

                TextButton {
                    operation: "ClickedNewRow"
                    adds: true
                    tag: "UI_Event_Add_Operand"
                    icon: "plus-lg"
                    enabled: side.canAddRow
                }
                TextButton {
                    operation: "ToggleAdvanced"
                    tag: side.advanced ? "UI_Event_Hide_Brackets" : "UI_Event_Use_Brackets"
                    icon: "braces"
                    visible: side.count > 1 || side.advanced
                }
            }
        }
        Repeater {
            model: side.showRows ? side.count : 0

            ExpressionEditorRow {
                id: row

                required property int index
                readonly property var shown: side.rows[index] || ({})

                rowIndex: index
                objectName: (index + 1) + ". Expression Row"
                width: column.width
                height: Theme.touch

                Row {
                    anchors.fill: parent
                    spacing: Theme.unit

                    ExpressionButton {
                        width: Theme.touch
                        operation: row.index > 0 ? "ClickChangeOperator" : ""
                        opacity: row.index > 0 ? 1 : 0
                        enabled: row.index > 0
                        text: row.shown.op || ""
                        accent: true
                    }
                    ExpressionButton {
                        width: Theme.touch
                        visible: side.advanced
                        operation: "ClickChangeOpenBracket"
                        enabled: row.shown.canOpen || false
                        text: row.shown.open || ""
                    }
                    Item {
                        id: operand

                        width: row.width - side.fixedWidth
                        height: parent.height

                        ExpressionButton {
                            anchors.fill: parent
                            visible: row.shown.kind === "null"
                            operation: "ClickChangeVariable"
                            tag: "UI_Choose_An_Option"
                            chevron: true
                            label.color: Theme.inkMuted
                        }
                        TextEntry {
                            anchors.fill: parent
                            visible: row.shown.kind === "literal"
                            numeric: true
                            text: row.shown.literal || ""
                            placeholder: numberHint.shownText
                            onTyping: value => row.EditLiteral(value)
                        }
                        Row {
                            anchors.fill: parent
                            visible: row.shown.kind === "random"
                            spacing: Theme.unit

                            Label {
                                height: parent.height
                                tag: "UI_Event_Random_From"
                                color: Theme.inkMuted
                                bestFit: false
                            }
                            TextEntry {
                                width: (operand.width - Theme.unit * 4 - 100) / 2
                                height: parent.height
                                numeric: true
                                text: row.shown.minimum || ""
                                placeholder: "0"
                                onTyping: value => row.EditRandom(value, row.shown.maximum)
                            }
                            Label {
                                height: parent.height
                                tag: "UI_Event_Random_To"
                                color: Theme.inkMuted
                                bestFit: false
                            }
                            TextEntry {
                                width: (operand.width - Theme.unit * 4 - 100) / 2
                                height: parent.height
                                numeric: true
                                text: row.shown.maximum || ""
                                placeholder: "2000"
                                onTyping: value => row.EditRandom(row.shown.minimum, value)
                            }
                        }
                        ExpressionButton {
                            width: parent.width - (help.visible ? help.width + Theme.unit : 0)
                            height: parent.height
                            visible: row.shown.kind === "variable" || row.shown.kind === "other"
                            operation: row.shown.kind === "variable" ? "ClickChooseVariable" : ""
                            text: row.shown.summary || ""
                            chevron: row.shown.kind === "variable"
                        }
                        IconButton {
                            id: help

                            anchors.right: parent.right
                            visible: row.shown.help || false
                            operation: "ClickTooltip"
                            icon: "question-circle"
                            tag: "UI_Help"
                        }
                    }
                    ExpressionButton {
                        width: Theme.touch
                        visible: side.advanced
                        operation: "ClickChangeClosedBracket"
                        enabled: row.shown.canClose || false
                        text: row.shown.close || ""
                    }
                    IconButton {
                        visible: side.advanced
                        operation: "ClickedMoveRowUp"
                        icon: "arrow-up"
                        tag: "UI_Move_Up"
                        enabled: row.shown.canUp || false
                    }
                    IconButton {
                        visible: side.advanced
                        operation: "ClickedMoveRowDown"
                        icon: "arrow-down"
                        tag: "UI_Move_Down"
                        enabled: row.shown.canDown || false
                    }
                    IconButton {
                        operation: row.shown.kind === "null" ? "" : "ClickChangeVariable"
                        opacity: row.shown.kind === "null" ? 0 : 1
                        enabled: row.shown.kind !== "null"
                        icon: "sliders"
                        tag: "UI_Event_Change_Operand"
                    }
                    IconButton {
                        operation: "ClickedDeleteRow"
                        icon: "trash"
                        tag: "UI_TechGrid_Delete"
                        enabled: row.shown.canDelete || false
                    }
                }
            }
        }
    }
}
