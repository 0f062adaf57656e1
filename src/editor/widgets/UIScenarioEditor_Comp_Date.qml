import QtQuick
import Quillmere

UIScenarioEditor_Comp_Date {
    id: comp

    width: parent ? parent.width : 0
    height: row.implicitHeight

    PropertyRow {
        id: row

        width: comp.width
        height: comp.height
        title: comp.title
        hasHelp: comp.hasHelp

        Row {
            spacing: Theme.unit

            TextEntry {
                width: Theme.touch * 1.75
                text: comp.day
                redrawnBy: comp
                numeric: true
                limit: 2
                accessibleName: comp.title + " day"
                onEdited: text => comp.OnEndEditDay(text)
            }
            TextEntry {
                width: Theme.touch * 1.75
                text: comp.month
                redrawnBy: comp
                numeric: true
                limit: 2
                accessibleName: comp.title + " month"
                onEdited: text => comp.OnEndEditMonth(text)
            }
            TextEntry {
                width: Theme.touch * 2.5
                text: comp.year
                redrawnBy: comp
                numeric: true
                limit: 4
                accessibleName: comp.title + " year"
                onEdited: text => comp.OnEndEditYear(text)
            }
            IconButton {
                icon: "calendar3"
                tag: "UI_Choose_Month"
                operation: "ClickMonth"
            }
        }
    }
}
