/*
 * Connects a ComparisonEditor, which holds the comparison or assignment being edited, to the
 * controls that show it. Choices go into the editor, and its Changed signal leads to Update, which
 * fills the controls from the editor again and reports the new tree. Loading a tree first brings
 * the spelling of a flag's value into line. The optional controls are checked before use, so the
 * overlay works without them.
 */
#include "event_editor/expressions/ComparisonOverlay.h"

#include "model/vocabulary/DataListReader.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

#include <map>

ComparisonOverlay::ComparisonOverlay(ComparisonEditor::Purpose purpose, QQuickItem* parent)
    : HandleEditorOverlay(parent),
      context(Quillmere::instance ? Quillmere::instance->CurrentScenario() : std::shared_ptr<CustomScenario>()),
      editor(std::make_unique<ComparisonEditor>(purpose, context)),
      assignment(purpose == ComparisonEditor::Purpose::Assignment) {
    const QPointer<ComparisonOverlay> self(this);
    subscription = editor->Changed.Add([self] {
        if (self)
            self->Update();
    });
}

void ComparisonOverlay::Attach(const ExpressionOverlayParams& params, ExpressionMenu::Scope valueScope) {
    AttachPanels(valueScope, params.eventIsLocal);
    if (nonNumericExpression)
        nonNumericExpression->Attach(editor.get(), &context, valueScope, params.eventIsLocal);
}

void ComparisonOverlay::SetSyntaxTree(const EventNode& tree) {
    // The flag is rewritten after the tree is in the editor, where its variable can be looked up,
    // and before Update fills the controls from it.
    editor->SetSyntaxTree(tree);
    NormaliseFlag();
    Update();
}

// Brings the stored spellings of a flag to the "True" and "False" that are shown, so "true"
// becomes "True". Only the four known spellings, in any case, are touched; other text stays as it
// was loaded.
void ComparisonOverlay::NormaliseFlag() {
    const auto info = editor->VariableInfo();
    if (!NonNumeric() || !info || !info->flag)
        return;
    const QString value = editor->Value().toLower();
    if (value == u"true" || value == u"false" || value == u"1" || value == u"0") {
        const QString shown = DataImporter::ParseBool(value) ? QStringLiteral("True") : QStringLiteral("False");
        // Writing only on a difference keeps a value that is already spelt right from counting as
        // an edit.
        if (shown != editor->Value())
            editor->SetValue(shown);
    }
}

QString ComparisonOverlay::Translated(const QString& reason) {
    // The English sentences are lookup keys and must match the reasons character for character. A
    // reworded reason finds no entry and is shown untranslated. Two reasons may share one tag, as
    // the two about a random range's bounds do.
    static const std::map<QString, QString> tags = {
        {QStringLiteral("Choose how to compare."), QStringLiteral("UI_Event_Hint_Comparison")},
        {QStringLiteral("Choose the variable to set."), QStringLiteral("UI_Event_Hint_Target")},
        {QStringLiteral("Choose a variable."), QStringLiteral("UI_Event_Hint_Variable")},
        {QStringLiteral("Choose a value."), QStringLiteral("UI_Event_Hint_Value")},
        {QStringLiteral("Choose True or False."), QStringLiteral("UI_Event_Hint_Flag")},
        {QStringLiteral("Choose one of the listed values."), QStringLiteral("UI_Event_Hint_Listed")},
        {QStringLiteral("An operand is not chosen yet."), QStringLiteral("UI_Event_Hint_Operand")},
        {QStringLiteral("The expression does not parse."), QStringLiteral("UI_Event_Hint_Brackets")},
        {QStringLiteral("A value is not a number."), QStringLiteral("UI_Event_Hint_Number")},
        {QStringLiteral("A bound of a random range is not a number."), QStringLiteral("UI_Event_Hint_Random")},
        {QStringLiteral("A random range needs both bounds."), QStringLiteral("UI_Event_Hint_Random")},
        {QStringLiteral("A bound of a random range has more digits than the range keeps."),
         QStringLiteral("UI_Event_Hint_Random_Digits")},
        {QStringLiteral("A bound of a whole-number random range is beyond the game's whole numbers."),
         QStringLiteral("UI_Event_Hint_Random_Whole")},
        {QStringLiteral("Choose a variable that an outcome can change."), QStringLiteral("UI_Event_Hint_Assignable")},
        {QStringLiteral("The variable holds whole numbers."), QStringLiteral("UI_Event_Hint_Whole_Number")},
        {QStringLiteral("The number is too large for the variable."), QStringLiteral("UI_Event_Hint_Too_Large")},
        {QStringLiteral("A random range starts at its larger number."),
         QStringLiteral("UI_Event_Caution_Reversed_Range")},
        {QStringLiteral("The variable may never equal this number exactly."),
         QStringLiteral("UI_Event_Caution_Single_Precision")},
    };
    const auto found = tags.find(reason);
    // The table is built once and holds tags, not texts, so the translation is fetched anew at
    // each call.
    return found == tags.end() ? reason : CLocalisationManager::GetText(found->second);
}

void ComparisonOverlay::SelectedComparator(const QString& comparator) {
    editor->SetComparator(comparator);
}

QString ComparisonOverlay::Preview() const {
    // A name or flag reads as the author chose it, not as it is stored.
    if (NonNumeric() && nonNumericExpression) {
        const EventNode& variable = editor->Variable();
        QString shown = context.VariableTitle(variable.Data.value_or(QString()), variable.Label.value_or(QString()));
        // A variable that takes no expression is shown by its title alone. Others get the title,
        // the comparator and the value, with the context's empty text standing in for a value not
        // chosen yet.
        if (const auto info = editor->VariableInfo(); info && !info->nullary) {
            const QString value = nonNumericExpression->ValueText();
            shown += u' ' + editor->Comparator() + u' ' + (value.isEmpty() ? context.EmptyText() : value);
        }
        return shown;
    }
    return SyntaxTree().Summary(true, context);
}

// Runs on each change of the editor, so it only reads from it. A step here that changed the editor
// could set off Changed and come back into this method.
void ComparisonOverlay::Update() {
    if (nonNumericExpression)
        nonNumericExpression->Refresh();
    if (comparatorDrp) {
        const QPointer<ComparisonOverlay> self(this);
        // The comparators are read again each time, because those on offer may depend on the
        // chosen variable.
        comparatorDrp->Init(editor->Comparators(), editor->Comparator(), assignment, [self](const QString& chosen) {
            if (self)
                self->SelectedComparator(chosen);
        });
    }
    // The tree is reported last, when the controls already show the same state.
    TreeChanged();
}
