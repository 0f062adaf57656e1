#pragma once
#include "event_editor/expressions/ComparisonOverlay.h"
#include "event_editor/expressions/ExpressionEditorSubpanel.h"

/// Edits one comparison of a condition list: a left expression, how it compares, and a right expression; or a
/// variable that is no number, "=" or "≠", and its value.
class UIScenarioEditor_Event_Condition_Expression_Window
    : public TypedWindow<UIScenarioEditor_Event_Condition_Expression_WindowParams, ComparisonOverlay> {
    Q_OBJECT
    TEMPLATE_FIELD(ExpressionEditorSubpanel, leftExpression)
    TEMPLATE_FIELD(ExpressionEditorSubpanel, rightExpression)

public:
    explicit UIScenarioEditor_Event_Condition_Expression_Window(QQuickItem* parent = nullptr);

protected:
    void FillFromParams() override;
    void AttachPanels(ExpressionMenu::Scope valueScope, bool eventIsLocal) override;
};
