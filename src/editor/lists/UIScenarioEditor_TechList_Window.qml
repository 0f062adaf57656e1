import QtQuick
import Quillmere

UIScenarioEditor_TechList_Window {
    id: window

    itemHolder: body.holder

    ItemListBody {
        id: body

        list: window
        helpName: ""
        addOperation: "AddNewTech"
        addTag: "UI_TechGrid_Add_New"
        importOperation: "AddExistingTech"
        importTag: "UI_TechGrid_Import"
    }
}
