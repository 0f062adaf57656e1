#include "event_editor/expressions/UIScenarioEditor_Event_Condition_Expression_Window.h"

QML_TYPE(UIScenarioEditor_Event_Condition_Expression_Window)

UIScenarioEditor_Event_Condition_Expression_Window::UIScenarioEditor_Event_Condition_Expression_Window(
    QQuickItem* parent)
    : TypedWindow(ComparisonEditor::Purpose::Condition, parent) {}

void UIScenarioEditor_Event_Condition_Expression_Window::FillFromParams() {
    Start(Params(), Params().Scope, QStringLiteral("UI_Event_Edit_Condition"));
}

void UIScenarioEditor_Event_Condition_Expression_Window::AttachPanels(ExpressionMenu::Scope valueScope,
                                                                      bool localEvent) {
    // Only the first operand of the left side may be a variable that is no number.
    if (leftExpression)
        leftExpression->Attach(&editor->left, &context, valueScope, localEvent, true);
    if (rightExpression)
        rightExpression->Attach(&editor->right, &context, valueScope, localEvent, false);
}
