import QtQuick
import Quillmere

LoadScenarioWindow {
    id: list

    scenarioEntryHolder: body.holder

    ScenarioListBody {
        id: body

        window: list
        titleTag: "UI_Load_Scenario_Title"
        backOperation: "ClickBack"

        TextButton {
            operation: "ClickShowMoreActions"
            tag: "UI_Library_More_Actions"
            icon: "three-dots-vertical"
        }
        TextButton {
            operation: "ClickLoad"
            tag: "UI_Library_Open"
            icon: "pencil-square"
            primary: true
        }
    }
}
