import QtQuick
import Quillmere

UIScenarioEditor_Event_Condition_EventTriggers_Window {
    id: overlay

    TriggersBody {
        overlay: overlay
    }
}
