import QtQuick
import Quillmere

UIScenarioEditor_ChooseDisease_Window {
    id: picker

    itemHolder: tiles

    MessageBox {
        headingText: picker.heading
        closeOperation: "ClickCancel"
        panelWidth: Theme.unit * 34.5 * 4 + Theme.unit * 3 + Theme.margin * 2
        message.text: picker.subtitle

        extra: Flow {
            id: tiles

            width: parent.width
            spacing: Theme.unit
        }

        IconButton {
            icon: "question-circle"
            tag: "UI_Help"
            operation: "ClickHelp"
        }
        TextButton {
            operation: "ClickCancel"
            tag: "UI_Cancel"
        }
        TextButton {
            operation: "ClickConfirm"
            tag: "UI_Confirm"
            primary: true
        }
    }
}
