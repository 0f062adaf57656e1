/*
 * Turns a chooser request into the params of the variable browser and opens it as an overlay, with
 * the caller's callback as its `onApply`.
 */
#include "event_editor/expressions/VariableChooser.h"

#include "event_editor/overlays/UIScenarioEditor_Comp_Event_Select_Variable_Window.h"
#include "shell/windows/WindowManager.h"

namespace variablechooser {
void Choose(const Request& request, std::function<void(const EventNode&)> onChoose) {
    auto params = std::make_shared<UIScenarioEditor_Comp_Event_Select_Variable_WindowParams>();
    params->Scope = request.scope;
    params->eventIsLocal = request.eventIsLocal;
    params->AllowNonNumeric = request.allowNonNumeric;
    params->tree = request.current;
    params->label = request.label;
    params->onApply = std::move(onChoose);
    // Without a window manager no browser opens and the callback is never called.
    if (auto* manager = WindowManager::instance())
        manager->OpenWindowOverlay<UIScenarioEditor_Comp_Event_Select_Variable_Window>(params);
}
} // namespace variablechooser
