/*
 * Edits one comparison of a condition by giving each side of the shared editor to its own
 * expression panel. The constructor fixes the editor's purpose and the title tags, FillFromParams
 * starts the attachment with the scope of the condition list, and AttachPanels connects whichever
 * panels the template provides.
 */
#include "event_editor/expressions/UIScenarioEditor_Event_Condition_Expression_Window.h"

QML_TYPE(UIScenarioEditor_Event_Condition_Expression_Window)

UIScenarioEditor_Event_Condition_Expression_Window::UIScenarioEditor_Event_Condition_Expression_Window(
    QQuickItem* parent)
    : TypedWindow(ComparisonEditor::Purpose::Condition, parent) {
    titleTypeTag = QStringLiteral("UI_Event_Edit_Condition");
    titleActionTag = QStringLiteral("UI_Event_Edit_Action");
}

void UIScenarioEditor_Event_Condition_Expression_Window::FillFromParams() {
    Attach(Params(), Params().Scope);
}

void UIScenarioEditor_Event_Condition_Expression_Window::AttachPanels(ExpressionMenu::Scope valueScope,
                                                                      bool eventIsLocal) {
    // Only the first operand of the left side may be a variable that is no number.
    if (leftExpression)
        leftExpression->Attach(&editor->left, &context, valueScope, eventIsLocal, true);
    if (rightExpression)
        rightExpression->Attach(&editor->right, &context, valueScope, eventIsLocal, false);
}
