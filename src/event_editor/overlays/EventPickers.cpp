#include "event_editor/overlays/EventPickers.h"

#include "event_editor/overlays/UIScenarioEditor_Comp_Event_Select_Variable_Window.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(UIScenarioEditor_Comp_Event_FilterComplexity_Window)

QString UIScenarioEditor_Comp_Event_FilterComplexity_Window::Heading() const {
    return CLocalisationManager::GetText(QStringLiteral("UI_Event_Variable_Complexity"));
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry>
UIScenarioEditor_Comp_Event_FilterComplexity_Window::Entries() const {
    std::vector<Entry> entries;
    for (const QString& level : Params().allOptions)
        entries.push_back(
            {level,
             CLocalisationManager::GetText(UIScenarioEditor_Comp_Event_Select_Variable_Window::ComplexityTag(level)),
             Params().options.contains(level)});
    return entries;
}

void UIScenarioEditor_Comp_Event_FilterComplexity_Window::Item_onClick(int, const QString& val) {
    QStringList& options = MutableParams().options;
    if (options.contains(val))
        options.removeAll(val);
    else
        options.append(val);
    if (Params().selectVariableWindow)
        Params().selectVariableWindow->UpdateComplexity(options);
}
