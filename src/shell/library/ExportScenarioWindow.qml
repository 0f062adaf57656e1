import QtQuick
import Quillmere

ExportScenarioWindow {
    id: list

    scenarioEntryHolder: body.holder

    ScenarioListBody {
        id: body

        window: list
        titleTag: "UI_Export_Scenario_Title"
        backOperation: "ClickMainMenu"

        TextButton {
            operation: "ClickShare"
            tag: "UI_Library_Share"
            icon: "share"
            primary: true
        }
    }
}
