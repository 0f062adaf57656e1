import QtQuick
import Quillmere

UIScenarioEditor_GovActionsList_Window {
    id: window

    itemHolder: body.holder

    ItemListBody {
        id: body

        list: window
        addOperation: "ClickAddNewGovAction"
        addTag: "UI_TechGrid_Add_New"
        importOperation: "ClickImportGovActions"
        importTag: "UI_TechGrid_Import"
        duplicateOperation: "ClickDuplicateGovAction"
        deleteOperation: "ClickDeleteGovAction"
        editOperation: "ClickEdit"
    }
}
