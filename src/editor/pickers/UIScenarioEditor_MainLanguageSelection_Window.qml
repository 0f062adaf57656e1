import QtQuick
import Quillmere

UIScenarioEditor_MainLanguageSelection_Window {
    id: picker

    itemHolder: list.holder

    MessageBox {
        headingText: picker.heading
        badgeIcon: "translate"
        closeOperation: "ClickClose"
        panelWidth: 560

        extra: ListFrame {
            id: list

            width: parent.width
            height: 360
        }

        TextButton {
            operation: "ClickSetLanguage"
            tag: "UI_Set_Language_Button"
            primary: true
            enabled: picker.canSet
        }
    }
}
