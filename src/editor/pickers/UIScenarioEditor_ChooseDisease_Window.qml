import QtQuick
import Quillmere

UIScenarioEditor_ChooseDisease_Window {
    id: picker

    itemHolder: list.holder

    MessageBox {
        headingText: picker.heading
        badgeIcon: "virus"
        closeOperation: "ClickCancel"
        panelWidth: 640
        message.text: picker.subtitle

        extra: ListFrame {
            id: list

            width: parent.width
            height: Math.min(264, holder.height + Theme.unit * 2)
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
