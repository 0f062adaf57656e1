import QtQuick
import Quillmere

UIScenarioEditor_Comp_Text {
    id: comp

    width: parent ? parent.width : 0
    height: look.implicitHeight

    FieldRow {
        id: look

        comp: comp
    }
}
