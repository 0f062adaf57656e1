/*
 * Opens the outcome or the condition expression overlay with the tree, label, locality and apply
 * callback it is given, and does nothing when there is no window manager.
 */
#include "event_editor/expressions/UIScenarioEditor_Event_Condition_Expression_Window.h"
#include "event_editor/expressions/UIScenarioEditor_Event_Outcome_Expression_Window.h"
#include "event_editor/windows/BlockListEditor.h"
#include "shell/windows/WindowManager.h"

void BlockListEditor::OpenExpressionOverlay(bool assignment, const EventNode& tree, const QString& label, Place place,
                                            ApplyFunc onApply) {
    auto* windows = WindowManager::instance();
    if (!windows)
        return;
    // The callback is moved out of onApply, so this may run only once per call; each branch fills
    // just one set of params.
    const auto fill = [&](ExpressionOverlayParams& params) {
        params.tree = tree;
        params.label = label;
        params.eventIsLocal = place.eventIsLocal;
        params.onApply = std::move(onApply);
    };
    if (assignment) {
        auto params = std::make_shared<UIScenarioEditor_Event_Outcome_Expression_WindowParams>();
        fill(*params);
        windows->OpenWindowOverlay<UIScenarioEditor_Event_Outcome_Expression_Window>(params);
        return;
    }
    auto params = std::make_shared<UIScenarioEditor_Event_Condition_Expression_WindowParams>();
    fill(*params);
    // The scope is set for conditions only; the outcome overlay gets its tree and locality from
    // the shared fields alone.
    params->Scope = place.scope;
    windows->OpenWindowOverlay<UIScenarioEditor_Event_Condition_Expression_Window>(params);
}
