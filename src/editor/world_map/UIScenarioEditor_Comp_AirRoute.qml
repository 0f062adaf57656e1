import QtQuick
import Quillmere

UIScenarioEditor_Comp_AirRoute {
    id: comp

    width: parent ? parent.width : 0
    height: row.implicitHeight

    PropertyRow {
        id: row

        width: comp.width
        height: comp.height
        title: comp.farEnd !== "" ? comp.farEnd : "—"
        hasHelp: true
        wide: false

        Row {
            width: parent.width
            spacing: Theme.unit

            TextEntry {
                width: 120
                text: comp.days
                redrawnBy: comp
                numeric: true
                onEdited: text => comp.OnEndEdit(text)
            }
            TextButton {
                operation: "ClickChange"
                tag: "UI_Air_Route_Change"
                icon: "airplane"
            }
            IconButton {
                icon: "trash"
                tag: "UI_TechGrid_Delete"
                operation: "ClickDelete"
            }
        }
    }
}
