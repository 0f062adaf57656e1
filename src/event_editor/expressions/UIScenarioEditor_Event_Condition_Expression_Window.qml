import QtQuick
import Quillmere

UIScenarioEditor_Event_Condition_Expression_Window {
    id: window

    comparatorDrp: comparison
    nonNumericExpression: variableSide
    leftExpression: left
    rightExpression: right

    ExpressionBox {
        titleText: window.heading
        previewText: window.preview
        hintText: window.hint
        cautionText: window.caution
        complete: window.canApply

        ExpressionSide {
            id: left

            width: parent.width
            visible: !window.nonNumeric
            headingTag: "UI_Event_Left_Side"
        }
        NonNumericSide {
            id: variableSide

            width: 560
            visible: window.nonNumeric
            expressionToggle: valueToggle
            expressionList: valueList
        }
        ExpressionSide {
            id: right

            width: parent.width
            // In the layout for names and flags only the comparison shows here.
            showRows: !window.nonNumeric
            heading: ComparisonButton {
                id: comparison

                width: 560
            }
        }
        EventToggle {
            id: valueToggle

            visible: window.nonNumeric && variableSide.editState === 3
        }
        EventSelection {
            id: valueList

            width: 560
            visible: window.nonNumeric && variableSide.editState === 2
        }
    }
}
