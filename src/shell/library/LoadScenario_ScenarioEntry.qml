import QtQuick
import Quillmere

LoadScenario_ScenarioEntry {
    id: entry

    width: parent ? parent.width : 0
    height: look.implicitHeight

    ListRow {
        id: look

        width: entry.width
        operation: "Click"
        selected: entry.selected
        label.text: entry.filename
    }
}
