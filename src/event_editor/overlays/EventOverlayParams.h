#pragma once
#include "event_editor/overlays/HandleEditorOverlay.h"

/// The condition pair of an if or else-if outcome, edited as a global and a local list. In an event without local
/// conditions the local list offers no country variables, as the outcome is not tied to a country.
struct UIScenarioEditor_Event_Outcome_Condition_WindowParams : HandleEditor_WindowParams {
    bool simpleMode = false;
    bool eventIsLocal = false;
};

/// The popup and news item of an outcome.
struct UIScenarioEditor_Event_Outcome_NewsTrigger_WindowParams : HandleEditor_WindowParams {};
