import QtQuick
import Quillmere

// How two sides are compared, or how a variable is changed: the symbol and its meaning in words.
UIScenarioEditor_Comp_Event_Comparison {
    id: comparison

    implicitWidth: 420
    implicitHeight: Theme.touch

    ExpressionButton {
        anchors.fill: parent
        operation: comparison.changeable ? "ClickChange" : ""
        enabled: comparison.changeable
        text: comparison.valueText
        accent: true
        flat: !comparison.changeable
        chevron: comparison.changeable
    }
}
