import QtQuick
import Quillmere

UIScenarioEditor_Comp_HexType_Window {
    id: picker

    itemHolder: body.list.holder

    ListPickerBody {
        id: body

        picker: picker
    }
}
