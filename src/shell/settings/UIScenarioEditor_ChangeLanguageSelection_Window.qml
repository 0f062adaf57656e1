import QtQuick
import Quillmere

UIScenarioEditor_ChangeLanguageSelection_Window {
    itemHolder: list.holder
    // The language in use is in view, whichever it is.
    onMarkedAt: (y, height) => list.contentY = Math.max(0, Math.min(y + height - list.height / 2, list.holder.height - list.height))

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
