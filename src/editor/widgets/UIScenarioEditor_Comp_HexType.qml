import QtQuick
import Quillmere

UIScenarioEditor_Comp_HexType {
    id: comp

    width: parent ? parent.width : 0
    height: row.implicitHeight

    PropertyRow {
        id: row

        width: comp.width
        height: comp.height
        title: comp.title
        hasHelp: comp.hasHelp

        ChoiceLine {
            width: parent.width
            text: comp.selection
            changeable: comp.changeable
            clearable: comp.clearable
            accessibleName: comp.title
        }
    }
}
