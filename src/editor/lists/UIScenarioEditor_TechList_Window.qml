import QtQuick
import Quillmere

UIScenarioEditor_TechList_Window {
    id: window

    ItemListBody {
        list: window
        helpName: ""
        addOperation: "AddNewTech"
        addTag: "UI_TechGrid_Add_New"
        importOperation: "AddExistingTech"
        importTag: "UI_TechGrid_Import"
    }
}
