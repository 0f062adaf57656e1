import QtQuick
import Quillmere

UIScenarioEditor_Comp_Long {
    id: comp

    width: parent ? parent.width : 0
    height: row.implicitHeight

    PropertyRow {
        id: row

        width: comp.width
        height: comp.height
        title: comp.title
        hasHelp: comp.hasHelp
        wide: false

        TextEntry {
            width: parent.width
            text: comp.text
            placeholder: comp.placeholder
            limit: comp.limit
            numeric: comp.numeric
            multiline: false
            onTyping: text => comp.Typing(text)
            onEdited: text => comp.OnEndEdit(text)
        }
    }
}
