/*
 * Opens a small list picker and runs the caller's callback with the value of the clicked row. Open
 * packs the heading tag, the rows and the callback into shared params and asks the window manager
 * for a window of class T. A click there becomes a close function that holds the callback and the
 * value. The picker classes share this code and are registered with QML one by one.
 */
#include "event_editor/expressions/ExpressionPickers.h"

#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(UIScenarioEditor_Comp_Event_Expression_Numeric_Window)
QML_TYPE(UIScenarioEditor_Comp_Event_Expression_OperatorSelection_Window)
QML_TYPE(UIScenarioEditor_Comp_Event_Expression_BracketSelection_Window)
QML_TYPE(UIScenarioEditor_Comp_Event_ComparisonSelection_Window)
QML_TYPE(UIScenarioEditor_Comp_Event_Expression_Selection_Window)

QString ExpressionChoiceWindow::Heading() const {
    return Params().headingTag.isEmpty() ? QString() : CLocalisationManager::GetText(Params().headingTag);
}

void ExpressionChoiceWindow::Item_onClick(int, const QString& val) {
    // A click that arrives while the window is closing is dropped, so the first choice stands.
    if (IsClosing())
        return;
    // The lambda copies the callback and the value and does not capture the window, so it needs
    // nothing of the picker when it runs. Without a callback the picker still goes on to Chosen.
    if (auto choose = Params().onChoose)
        SetCloseFunc([choose, val] { choose(val); });
    Chosen();
}

namespace expressionpickers {
template <typename T>
void Open(QString headingTag, std::vector<UIScenarioEditor_ListPicker_Window::Entry> entries,
          std::function<void(const QString&)> onChoose) {
    auto params = std::make_shared<ExpressionChoice_WindowParams>();
    params->headingTag = std::move(headingTag);
    params->entries = std::move(entries);
    params->onChoose = std::move(onChoose);
    // With no window manager nothing opens and `onChoose` never runs.
    if (auto* manager = WindowManager::instance())
        manager->OpenWindowOverlay<T>(params);
}

// The body of Open is visible only in this file, so each window class that other files open needs
// its own instantiation here; a class left out fails at link time.
template void Open<UIScenarioEditor_Comp_Event_Expression_Numeric_Window>(
    QString, std::vector<UIScenarioEditor_ListPicker_Window::Entry>, std::function<void(const QString&)>);
template void Open<UIScenarioEditor_Comp_Event_Expression_OperatorSelection_Window>(
    QString, std::vector<UIScenarioEditor_ListPicker_Window::Entry>, std::function<void(const QString&)>);
template void Open<UIScenarioEditor_Comp_Event_Expression_BracketSelection_Window>(
    QString, std::vector<UIScenarioEditor_ListPicker_Window::Entry>, std::function<void(const QString&)>);
template void Open<UIScenarioEditor_Comp_Event_ComparisonSelection_Window>(
    QString, std::vector<UIScenarioEditor_ListPicker_Window::Entry>, std::function<void(const QString&)>);
template void Open<UIScenarioEditor_Comp_Event_Expression_Selection_Window>(
    QString, std::vector<UIScenarioEditor_ListPicker_Window::Entry>, std::function<void(const QString&)>);
} // namespace expressionpickers
