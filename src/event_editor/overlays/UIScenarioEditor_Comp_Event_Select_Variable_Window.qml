import QtQuick
import Quillmere

UIScenarioEditor_Comp_Event_Select_Variable_Window {
    id: browser

    titleTypeTag: "UI_Event_Select_Variable"
    itemHolder: list.holder

    MessageBox {
        headingText: browser.heading
        closeOperation: "ClickedClose"
        panelWidth: 760

        extra: Column {
            width: parent.width
            spacing: Theme.unit * 2

            Row {
                width: parent.width
                spacing: Theme.unit * 2

                TextEntry {
                    id: search

                    width: parent.width - complexity.width - parent.spacing
                    placeholder: browser.searchHint
                    text: browser.search
                    onEdited: text => browser.OnEndEditSearch(text)
                }
                TextButton {
                    id: complexity

                    operation: "ClickChangeComplexity"
                    icon: "sliders"
                    text: browser.complexityButtonText
                }
            }
            ListFrame {
                id: list

                width: parent.width
                height: Math.min(360, Math.max(Theme.touch * 2, holder.height + Theme.unit * 2))
                emptyTag: "UI_Event_No_Variables"
            }
            Label {
                width: parent.width
                height: Theme.touch * 0.6
                text: browser.chosenText
                tag: browser.chosenText === "" ? "UI_Event_No_Variable_Chosen" : ""
                color: browser.chosenText === "" ? Theme.inkMuted : Theme.accent
                horizontalAlignment: Text.AlignHCenter
            }
        }

        TextButton {
            operation: "ClickedClose"
            tag: "UI_Cancel"
        }
        TextButton {
            operation: "ClickedApply"
            tag: "UI_OK"
            primary: true
            enabled: browser.canApply
        }
    }
}
