import QtQuick
import Quillmere

UIScenarioEditor_Comp_DifficultyList {
    id: comp

    width: parent ? parent.width : 0
    height: look.implicitHeight

    ChoiceRow {
        id: look

        comp: comp
    }
}
