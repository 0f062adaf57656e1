#pragma once
#include "event_editor/expressions/EventEditorWidgets.h"
#include "event_editor/overlays/ExpressionMenu.h"
#include "platform/Multicast.h"

class ComparisonEditor;
class EventCatalogueContext;

/// The value side for a variable that is no number: a yes-or-no switch, a list of the variable's values, or
/// nothing for a variable that takes no value. In a condition it also shows the variable, which may be changed.
class NonNumericExpressionEditorSubpanel : public QQuickItem {
    Q_OBJECT
    TEMPLATE_FIELD(UIScenarioEditor_Comp_Event_Expression_Toggle, expressionToggle)
    TEMPLATE_FIELD(UIScenarioEditor_Comp_Event_Selection, expressionList)
    Q_PROPERTY(int editState READ EditState NOTIFY changed)
    Q_PROPERTY(QString variableText READ VariableText NOTIFY changed)

public:
    enum class State { Nullary = 0, Expression = 1, Enumeration = 2, Boolean = 3 };
    using QQuickItem::QQuickItem;

    void Attach(ComparisonEditor* editor, const EventCatalogueContext* context, ExpressionMenu::Scope scope,
                bool eventIsLocal);
    /// Shows the editor's variable and value again.
    void Refresh();

    int EditState() const { return static_cast<int>(state); }
    QString VariableText() const;
    /// The value as the author sees it: a switch's text or a list entry's; empty while none is chosen.
    QString ValueText() const;
    /// Opens the variable chooser; a number variable hands the comparison back to the expression rows.
    Q_INVOKABLE void ClickChangeVariable();

Q_SIGNALS:
    void changed();

private:
    ComparisonEditor* editor = nullptr;
    const EventCatalogueContext* context = nullptr;
    ExpressionMenu::Scope scope = ExpressionMenu::Scope::Local;
    bool eventIsLocal = false;
    State state = State::Nullary;
};
