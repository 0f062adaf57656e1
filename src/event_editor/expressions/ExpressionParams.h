#pragma once
#include "event_editor/overlays/ExpressionMenu.h"
#include "event_editor/overlays/HandleEditorOverlay.h"

/// What the overlays that edit one comparison or one assignment are opened with, beside the tree, the label and
/// `onApply` of every handle editor. The callback should hold a QPointer or an id of what it writes to.
struct ExpressionOverlayParams : HandleEditor_WindowParams {
    /// Whether the event has local conditions: only then may an outcome use the variables of a country.
    bool eventIsLocal = true;
};

struct UIScenarioEditor_Event_Condition_Expression_WindowParams : ExpressionOverlayParams {
    /// The condition list the comparison belongs to.
    ExpressionMenu::Scope Scope = ExpressionMenu::Scope::Local;
};

/// An assignment sets a variable that outcomes may change, to a value that may use the variables of expressions.
struct UIScenarioEditor_Event_Outcome_Expression_WindowParams : ExpressionOverlayParams {};
