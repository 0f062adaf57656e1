import QtQuick
import Quillmere

UIScenarioEditor_Comp_ActiveAbilityList_Window {
    id: picker

    itemHolder: body.list.holder

    ListPickerBody {
        id: body

        picker: picker
    }
}
