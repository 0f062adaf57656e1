import QtQuick
import Quillmere

// The two values of a yes-or-no variable side by side; the one chosen shows so as in every two-state control.
UIScenarioEditor_Comp_Event_Expression_Toggle {
    id: toggle

    implicitWidth: parts.implicitWidth
    implicitHeight: Theme.touch

    Row {
        id: parts

        spacing: Theme.unit

        Segment {
            width: Math.max(Theme.touch * 3, implicitWidth)
            operation: "DoClickOn"
            caption.text: toggle.onText
            caption.bestFit: false
            chosen: toggle.chosen && toggle.isOn
        }
        Segment {
            width: Math.max(Theme.touch * 3, implicitWidth)
            operation: "DoClickOff"
            caption.text: toggle.offText
            caption.bestFit: false
            chosen: toggle.chosen && !toggle.isOn
        }
    }
}
