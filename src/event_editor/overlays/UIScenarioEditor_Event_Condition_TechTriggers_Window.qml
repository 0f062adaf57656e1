import QtQuick
import Quillmere

UIScenarioEditor_Event_Condition_TechTriggers_Window {
    id: overlay

    TriggersBody {
        overlay: overlay
    }
}
