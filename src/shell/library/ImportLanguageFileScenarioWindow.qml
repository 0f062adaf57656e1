import QtQuick
import Quillmere

ImportLanguageFileScenarioWindow {
    id: list

    scenarioEntryHolder: body.holder

    ScenarioListBody {
        id: body

        window: list
        titleTag: "UI_Import_Translation_Title"
        backOperation: "ClickBack"

        TextButton {
            operation: "ClickImport"
            adds: true
            tag: "UI_Library_Import_Here"
            icon: "translate"
            primary: true
        }
    }
}
