import QtQuick
import Quillmere

UIScenarioEditor_Event_Outcome_Expression_Window {
    id: window

    comparatorDrp: comparison
    nonNumericExpression: valueSide
    expression: value

    ExpressionBox {
        titleText: window.heading
        previewText: window.preview
        hintText: window.hint
        cautionText: window.caution
        complete: window.canApply

        Row {
            spacing: Theme.unit * 2

            Label {
                width: 260
                height: Theme.touch
                tag: "UI_Event_Variable_To_Set"
                color: Theme.inkMuted
                bestFit: false
            }
            ExpressionButton {
                width: 560
                operation: "ClickChangeTarget"
                text: window.targetText
                tag: window.targetText === "" ? "UI_Choose_An_Option" : ""
                label.color: window.targetText === "" ? Theme.inkMuted : Theme.ink
                chevron: true
            }
        }
        ExpressionSide {
            id: value

            width: parent.width
            showRows: !window.nonNumeric
            // A change that takes no value has no operator either, only the line below that says so.
            visible: !(window.nonNumeric && valueSide.editState === 0 && window.targetText !== "")
            heading: ComparisonButton {
                id: comparison

                width: 560
            }
        }
        NonNumericSide {
            id: valueSide

            width: 0
            height: 0
            visible: false
            expressionToggle: valueToggle
            expressionList: valueList
        }
        EventToggle {
            id: valueToggle

            visible: window.nonNumeric && valueSide.editState === 3
        }
        EventSelection {
            id: valueList

            width: 560
            visible: window.nonNumeric && valueSide.editState === 2
        }
        Label {
            width: parent.width
            height: Theme.touch
            visible: window.nonNumeric && valueSide.editState === 0 && window.targetText !== ""
            tag: "UI_Event_Takes_No_Value"
            color: Theme.inkMuted
            bestFit: false
        }
    }
}
