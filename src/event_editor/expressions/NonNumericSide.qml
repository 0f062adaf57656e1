import QtQuick
import Quillmere

// The variable of a comparison that is no number, which may be changed for another.
NonNumericExpressionEditorSubpanel {
    id: side

    implicitHeight: Theme.touch

    ExpressionButton {
        anchors.fill: parent
        operation: "ClickChangeVariable"
        text: side.variableText
        tag: side.variableText === "" ? "UI_Choose_An_Option" : ""
        chevron: true
    }
}
