#pragma once
#include "event_editor/overlays/ExpressionMenu.h"
#include "event_editor/syntax/EventNode.h"

#include <functional>

/// Opens the variable browser for an operand or an assignment target: the catalogue entries that the place
/// allows, and only numbers unless `allowNonNumeric`. The choice arrives as a "variable" node.
namespace variablechooser {
struct Request {
    ExpressionMenu::Scope scope = ExpressionMenu::Scope::Local;
    bool eventIsLocal = true;
    bool allowNonNumeric = false;
    /// The variable chosen so far, shown chosen in the browser.
    EventNode current;
    QString label;
};

void Choose(const Request& request, std::function<void(const EventNode& variable)> onChoose);
} // namespace variablechooser
