import QtQuick
import Quillmere

UIScenarioEditor_EventsList_Window {
    id: window

    itemHolder: body.holder

    ItemListBody {
        id: body

        list: window
        addOperation: "ClickAddNewEvent"
        addTag: "UI_TechGrid_Add_New"
        duplicateOperation: "ClickDuplicateEvent"
        deleteOperation: "ClickDeleteEvent"
        deleteAllOperation: "ClickDeleteAllEvents"
        editOperation: "ClickEdit"
        emptyTag: "UI_Events_List_Empty"
    }
}
