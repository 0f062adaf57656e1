import QtQuick
import Quillmere

UIScenarioEditor_TechSelection_Window {
    id: picker

    itemHolder: body.list.holder

    ImportPickerBody {
        id: body

        picker: picker
    }
}
