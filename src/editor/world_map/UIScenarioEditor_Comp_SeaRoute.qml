import QtQuick
import Quillmere

UIScenarioEditor_Comp_SeaRoute {
    id: comp

    width: parent ? parent.width : 0
    height: row.implicitHeight

    PropertyRow {
        id: row

        width: comp.width
        height: comp.height
        title: comp.farEnd
        hasHelp: true
        wide: false

        Row {
            width: parent.width
            spacing: Theme.unit

            TextEntry {
                width: 120
                opacity: comp.isOn ? 1 : 0
                enabled: comp.isOn
                text: comp.days
                redrawnBy: comp
                numeric: true
                onEdited: text => comp.OnEndEdit(text)
            }
            OnOffSwitch {
                width: parent.width - 120 - Theme.unit
                on: comp.isOn
            }
        }
    }
}
