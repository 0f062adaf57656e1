/*
 * Keeps a switch or a value list in step with a ComparisonEditor that the panel points to but does
 * not own. Attach stores the editor and wires both widgets, so that a choice goes to SetValue.
 * Refresh works the other way: it derives the state from the variable's info, fills the matching
 * widget and emits `changed`, on which the QML properties depend. The callbacks only write to the
 * editor and do not call Refresh themselves.
 */
#include "event_editor/expressions/NonNumericExpressionEditorSubpanel.h"

#include "document/labs/EventVariable.h"
#include "event_editor/expressions/VariableChooser.h"
#include "event_editor/syntax/ComparisonEditor.h"
#include "event_editor/windows/EventCatalogueContext.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(NonNumericExpressionEditorSubpanel)

void NonNumericExpressionEditorSubpanel::Attach(ComparisonEditor* edited, const EventCatalogueContext* names,
                                                ExpressionMenu::Scope where, bool isLocal) {
    editor = edited;
    context = names;
    scope = where;
    eventIsLocal = isLocal;
    // The callbacks may run after the panel is gone, so they hold a QPointer, which turns null
    // then. The editor is a raw pointer without that guard: its owner must keep it alive for as
    // long as it is attached.
    const QPointer<NonNumericExpressionEditorSubpanel> self(this);
    if (expressionToggle)
        expressionToggle->onToggled = [self](bool on) {
            if (self && self->editor)
                self->editor->SetValue(on ? QStringLiteral("True") : QStringLiteral("False"));
        };
    if (expressionList)
        expressionList->context = names;
    if (expressionList)
        expressionList->onChosen = [self](const QString& value) {
            if (self && self->editor)
                self->editor->SetValue(value);
        };
    Refresh();
}

QString NonNumericExpressionEditorSubpanel::VariableText() const {
    if (!editor || !editor->Variable().Is(u"variable"))
        return {};
    // A variable without info still shows its stored name, so the author can see what the
    // comparison refers to.
    const auto info = editor->VariableInfo();
    return info ? CLocalisationManager::GetText(info->title, true) : editor->Variable().Data.value_or(QString());
}

QString NonNumericExpressionEditorSubpanel::ValueText() const {
    // A switch that has not been set yet falls through to the empty text, which keeps "no choice"
    // apart from "off".
    if (state == State::Boolean && expressionToggle && expressionToggle->Chosen())
        return expressionToggle->GetState() ? expressionToggle->OnText() : expressionToggle->OffText();
    if (state == State::Enumeration && expressionList)
        return expressionList->SelectionText();
    return {};
}

void NonNumericExpressionEditorSubpanel::Refresh() {
    const auto info = editor ? editor->VariableInfo() : std::nullopt;
    const QString value = editor ? editor->Value() : QString();
    EventVariable* entry = editor && context ? context->Entry(editor->Variable().Data.value_or(QString()),
                                                              editor->Variable().Label.value_or(QString()))
                                             : nullptr;
    // The order of the tests matters: a variable that takes no value is caught first, then a flag,
    // and whatever is left is treated as a list of options.
    if (!info || info->nullary) {
        state = State::Nullary;
    } else if (info->flag) {
        state = State::Boolean;
        if (expressionToggle) {
            // The entry's own labels are used only if there are exactly two, one for on and one
            // for off; otherwise the general true and false tags stand in.
            const QStringList labels =
                entry && !entry->outcomeToggleDescription.isEmpty() ? entry->ToggleLabels() : QStringList();
            if (labels.size() == 2)
                expressionToggle->SetToggleText(labels[0], labels[1]);
            else
                expressionToggle->SetToggleText(QStringLiteral("UI_True"), QStringLiteral("UI_False"));
            // The second argument tells whether a value is chosen at all: "True" gives (true,
            // true), "False" gives (false, true) and an empty value gives (false, false).
            expressionToggle->SetState(value == u"True", !value.isEmpty());
        }
    } else {
        state = State::Enumeration;
        if (expressionList) {
            // Refresh can run many times on the same list, so the old rows go first or they would
            // pile up.
            expressionList->Clear();
            if (info->country) {
                for (const QString& id : info->options)
                    expressionList->AddElement(id, id);
            } else if (entry && entry->Type() && entry->Type()->IsEnumeration()) {
                // Only options of a catalogue entry with an enumeration type get names built from
                // the tag prefix. Countries and other words are added with the same string as
                // value and text.
                expressionList->CreateNameListFromEnum(info->options, QStringLiteral("UI_Enum_"));
            } else {
                for (const QString& word : info->options)
                    expressionList->AddElement(word, word);
            }
            expressionList->SetCurrent(value, info->country ? UIScenarioEditor_Comp_Event_Selection::Type::Country
                                                            : UIScenarioEditor_Comp_Event_Selection::Type::Default);
        }
    }
    Q_EMIT changed();
}

void NonNumericExpressionEditorSubpanel::ClickChangeVariable() {
    if (!editor)
        return;
    variablechooser::Request request;
    request.scope = scope;
    request.eventIsLocal = eventIsLocal;
    request.allowNonNumeric = true;
    request.current = editor->Variable();
    // The editor is remembered as it was when the chooser opened. If Attach has since given the
    // panel another one, the late choice is dropped and does not land in the wrong comparison.
    ComparisonEditor* edited = editor;
    const QPointer<NonNumericExpressionEditorSubpanel> self(this);
    variablechooser::Choose(request, [self, edited](const EventNode& variable) {
        if (self && self->editor == edited)
            edited->SetVariable(variable);
    });
}
