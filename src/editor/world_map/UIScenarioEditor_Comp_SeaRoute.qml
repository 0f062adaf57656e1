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

            OnOffSwitch {
                on: comp.isOn
            }
            TextEntry {
                width: 120
                visible: comp.isOn
                text: comp.days
                numeric: true
                onEdited: text => comp.OnEndEdit(text)
            }
        }
    }
}
