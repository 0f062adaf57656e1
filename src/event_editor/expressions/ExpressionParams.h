#pragma once
#include "event_editor/expressions/ExpressionMenu.h"
#include "event_editor/syntax/EventNode.h"
#include "shell/windows/WindowParams.h"

#include <QString>
#include <functional>

/// What the overlays that edit one comparison or one assignment are opened with. They edit a copy of `tree` and
/// hand the result to `onApply` on Apply only; Cancel and Close call nothing. The callback should hold a QPointer
/// or an id of what it writes to, since it may run after the opener's blocks were redrawn.
struct ExpressionOverlayParams : WindowParams {
    /// The tree being edited; a "null" node starts a new one.
    EventNode tree;
    /// Whether the event has local conditions, so that an outcome may use the variables of a country.
    bool localEvent = false;
    /// The label of the block the tree belongs to ("2.b"), shown in the title; may be empty.
    QString label;
    std::function<void(const EventNode& tree)> onApply;
};

struct UIScenarioEditor_Event_Condition_Expression_WindowParams : ExpressionOverlayParams {
    /// The condition list the comparison belongs to.
    ExpressionMenu::Scope Scope = ExpressionMenu::Scope::Local;
};

/// An assignment sets a variable that outcomes may change, to a value that may use the variables of expressions.
struct UIScenarioEditor_Event_Outcome_Expression_WindowParams : ExpressionOverlayParams {};
