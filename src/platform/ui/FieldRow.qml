import QtQuick
import Quillmere

// The look of a field widget `comp`: the property's frame around one input field, which reports what is typed and
// what is left in it. A wide row puts the field under the title and lets it take several lines.
PropertyRow {
    id: row

    required property Item comp

    width: comp.width
    height: comp.height
    title: comp.title
    hasHelp: comp.hasHelp

    TextEntry {
        width: parent.width
        text: row.comp.text
        redrawnBy: row.comp
        placeholder: row.comp.placeholder
        limit: row.comp.limit
        validation: row.comp.validation
        numeric: row.comp.numeric
        multiline: row.wide
        onTyping: text => row.comp.Typing(text)
        onEdited: text => row.comp.OnEndEdit(text)
    }
}
