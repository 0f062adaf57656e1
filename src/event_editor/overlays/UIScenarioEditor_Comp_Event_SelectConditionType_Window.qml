import QtQuick
import Quillmere

UIScenarioEditor_Comp_Event_SelectConditionType_Window {
    id: picker

    itemHolder: list.holder

    MessageBox {
        headingText: picker.heading
        closeOperation: "ClickClose"
        // Its choices are sentences, which read on one line in every language.
        panelWidth: 720

        extra: ListFrame {
            id: list

            width: parent.width
            height: Math.min(420, Math.max(Theme.touch * 2, holder.height + Theme.unit * 2))
            emptyTag: "UI_Picker_Empty"
        }

        TextButton {
            operation: "ClickClose"
            tag: "UI_Cancel"
        }
    }
}
