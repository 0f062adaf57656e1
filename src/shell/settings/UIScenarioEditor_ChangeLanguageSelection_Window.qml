import QtQuick
import Quillmere

UIScenarioEditor_ChangeLanguageSelection_Window {
    itemHolder: list.holder

    MessageBox {
        headingTag: "UI_Language"
        badgeIcon: "translate"
        closeOperation: "ClickClose"
        panelWidth: 560

        extra: ListFrame {
            id: list

            width: parent.width
            height: 420
        }
    }
}
