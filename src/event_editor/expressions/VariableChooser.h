#pragma once
#include "event_editor/expressions/ExpressionMenu.h"
#include "event_editor/syntax/EventNode.h"

#include <functional>

/// Where the expression editors let the author choose an event variable: the catalogue entries that the place
/// allows, and only numbers unless `allowNonNumeric`. The choice arrives as a "variable" node.
namespace variablechooser {
struct Request {
    ExpressionMenu::Scope scope = ExpressionMenu::Scope::Local;
    bool localEvent = false;
    bool allowNonNumeric = false;
    /// The variable chosen so far, marked in the list.
    EventNode current;
};

void Choose(const Request& request, std::function<void(const EventNode& variable)> onChoose);
/// The "variable" node of a catalogue entry.
EventNode Node(const QString& name, const QString& targetName);
} // namespace variablechooser
