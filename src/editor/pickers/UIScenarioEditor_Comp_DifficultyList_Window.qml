import QtQuick
import Quillmere

UIScenarioEditor_Comp_DifficultyList_Window {
    id: picker

    itemHolder: body.list.holder

    ListPickerBody {
        id: body

        picker: picker
        hasDone: true
    }
}
