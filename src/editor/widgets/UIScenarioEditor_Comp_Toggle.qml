import QtQuick
import Quillmere

UIScenarioEditor_Comp_Toggle {
    id: comp

    width: parent ? parent.width : 0
    height: row.implicitHeight

    PropertyRow {
        id: row

        width: comp.width
        height: comp.height
        title: comp.title
        hasHelp: comp.hasHelp

        OnOffSwitch {
            width: parent.width
            on: comp.on
            enabled: comp.clickable
            opacity: enabled ? 1 : 0.55
            onTag: comp.onTag
            offTag: comp.offTag
        }
    }
}
