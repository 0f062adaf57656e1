import QtQuick
import Quillmere

UIScenarioEditor_Comp_Selection_Window {
    id: picker

    itemHolder: body.list.holder

    ListPickerBody {
        id: body

        picker: picker
    }
}
