#pragma once
#include "event_editor/expressions/ComparisonOverlay.h"
#include "event_editor/expressions/ExpressionEditorSubpanel.h"

/// Edits one assignment of an outcome: the variable it sets, how it changes it, and the value; a variable that is
/// no number is set to one of its values.
class UIScenarioEditor_Event_Outcome_Expression_Window
    : public TypedWindow<UIScenarioEditor_Event_Outcome_Expression_WindowParams, ComparisonOverlay> {
    Q_OBJECT
    TEMPLATE_FIELD(ExpressionEditorSubpanel, expression)
    Q_PROPERTY(QString targetText READ TargetText NOTIFY treeChanged)

public:
    explicit UIScenarioEditor_Event_Outcome_Expression_Window(QQuickItem* parent = nullptr);

    /// The variable to set, or the empty text before one is chosen.
    QString TargetText() const;
    /// Opens the variable chooser for the variable to set, which offers only what outcomes may change.
    Q_INVOKABLE void ClickChangeTarget();
    QString Hint() const override;

protected:
    void FillFromParams() override;
    void AttachPanels(ExpressionMenu::Scope valueScope, bool eventIsLocal) override;

private:
    bool eventIsLocal = false;
};
