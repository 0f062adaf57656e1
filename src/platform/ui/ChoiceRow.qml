import QtQuick
import Quillmere

// The look of a choice widget `comp`: the property's frame around its chosen line, with the change and clear
// buttons that the widget allows.
PropertyRow {
    id: row

    required property Item comp

    width: comp.width
    height: comp.height
    title: comp.title
    hasHelp: comp.hasHelp

    ChoiceLine {
        width: parent.width
        text: row.comp.selection
        changeable: row.comp.changeable
        clearable: row.comp.clearable
        accessibleName: row.comp.title
    }
}
