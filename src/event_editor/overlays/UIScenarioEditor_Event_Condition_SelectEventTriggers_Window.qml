import QtQuick
import Quillmere

UIScenarioEditor_Event_Condition_SelectEventTriggers_Window {
    id: picker

    itemHolder: list.holder

    MessageBox {
        headingText: picker.heading
        closeOperation: "ClickClose"
        panelWidth: 640

        extra: ListFrame {
            id: list

            width: parent.width
            height: Math.min(420, Math.max(Theme.touch * 2, holder.height + Theme.unit * 2))
            emptyTag: "UI_Picker_Empty"
        }

        TextButton {
            operation: "ClickClose"
            tag: "UI_Done"
            primary: true
        }
    }
}
