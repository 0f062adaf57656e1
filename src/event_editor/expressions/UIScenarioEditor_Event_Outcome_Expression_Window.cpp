/*
 * Edits one assignment, whose left side is a target variable picked in the chooser and whose right
 * side is an expression panel. Target and value are held in the editor of the base overlay, while
 * the choice of variables differs: the target uses the Outcome scope and the value the Expression
 * scope. Hint checks the target against the catalogue before it falls back to the base overlay's
 * hint.
 */
#include "event_editor/expressions/UIScenarioEditor_Event_Outcome_Expression_Window.h"

#include "document/labs/EventVariable.h"
#include "event_editor/expressions/VariableChooser.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(UIScenarioEditor_Event_Outcome_Expression_Window)

UIScenarioEditor_Event_Outcome_Expression_Window::UIScenarioEditor_Event_Outcome_Expression_Window(QQuickItem* parent)
    : TypedWindow(ComparisonEditor::Purpose::Assignment, parent) {
    titleTypeTag = QStringLiteral("UI_Event_Edit_Assignment");
    titleActionTag = QStringLiteral("UI_Event_Edit_Action");
}

void UIScenarioEditor_Event_Outcome_Expression_Window::FillFromParams() {
    // Stored before Attach, so that a Hint asked for from then on sees the event's flag and not
    // the default false.
    eventIsLocal = Params().eventIsLocal;
    Attach(Params(), ExpressionMenu::Scope::Expression);
}

void UIScenarioEditor_Event_Outcome_Expression_Window::AttachPanels(ExpressionMenu::Scope valueScope, bool isLocal) {
    // Only the right side gets a panel; the left side is the target, which ClickChangeTarget
    // replaces as a whole.
    if (expression)
        expression->Attach(&editor->right, &context, valueScope, isLocal, false);
}

QString UIScenarioEditor_Event_Outcome_Expression_Window::TargetText() const {
    const EventNode& target = editor->Variable();
    if (!target.Is(u"variable"))
        return {};
    return context.VariableTitle(target.Data.value_or(QString()), target.Label.value_or(QString()));
}

void UIScenarioEditor_Event_Outcome_Expression_Window::ClickChangeTarget() {
    variablechooser::Request request;
    request.scope = ExpressionMenu::Scope::Outcome;
    request.eventIsLocal = eventIsLocal;
    request.allowNonNumeric = true;
    request.current = editor->Variable();
    // The chooser can outlast this window, so its callback checks a QPointer before it touches the
    // editor.
    const QPointer<UIScenarioEditor_Event_Outcome_Expression_Window> self(this);
    variablechooser::Choose(request, [self](const EventNode& variable) {
        if (self)
            self->editor->SetVariable(variable);
    });
}

QString UIScenarioEditor_Event_Outcome_Expression_Window::Hint() const {
    // A stored assignment may name a variable that outcomes cannot change; it is kept until the author picks one.
    const EventNode& target = editor->Variable();
    if (target.Is(u"variable")) {
        const EventVariable* variable =
            context.Entry(target.Data.value_or(QString()), target.Label.value_or(QString()));
        // Both spellings of the file name count as country variables. With `outcome` 1, such a
        // variable passes in a local event but brings up the hint in a global one; with `outcome`
        // 0 any variable brings it up. A target that the catalogue does not know goes to the base
        // hint.
        const bool ofCountry = variable && (variable->file == u"Country" || variable->file == u"country");
        if (variable && (variable->outcome <= 0 || (ofCountry && !eventIsLocal)))
            return Translated(QStringLiteral("Choose a variable that an outcome can change."));
    }
    return ComparisonOverlay::Hint();
}
