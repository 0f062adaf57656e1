import QtQuick
import Quillmere

// The chosen value of a list, which opens the list when tapped.
UIScenarioEditor_Comp_Event_Selection {
    id: selection

    implicitWidth: 420
    implicitHeight: Theme.touch

    ExpressionButton {
        anchors.fill: parent
        operation: "ClickChange"
        text: selection.selectionText
        tag: selection.chosen ? "" : "UI_Event_Choose_Value"
        label.color: selection.chosen ? Theme.ink : Theme.inkMuted
        chevron: true
    }
}
