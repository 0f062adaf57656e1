import QtQuick
import Quillmere

UIScenarioEditor_GovActionSelection_Window {
    id: picker

    itemHolder: body.list.holder

    ImportPickerBody {
        id: body

        picker: picker
    }
}
