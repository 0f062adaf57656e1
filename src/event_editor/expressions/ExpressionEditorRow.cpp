/*
 * Passes each click or edit in a row's template on to the panel around it, together with the row's
 * position; the operand itself is not kept here. The panel is looked up again for each call, and
 * without one nothing is passed on. Calls that may replace, move or delete an operand take the
 * focus first.
 */
#include "event_editor/expressions/ExpressionEditorRow.h"

#include "event_editor/expressions/ExpressionEditorSubpanel.h"

QML_TYPE(ExpressionEditorRow)

ExpressionEditorSubpanel* ExpressionEditorRow::Panel() const {
    // Climbs the visual parents to the nearest panel, so the row may sit at any depth of layout
    // items.
    for (QQuickItem* up = parentItem(); up; up = up->parentItem())
        if (auto* panel = qobject_cast<ExpressionEditorSubpanel*>(up))
            return panel;
    return nullptr;
}

void ExpressionEditorRow::TakeFocus() {
    // A field that has the focus does not follow its operand; rows that exchange or lose operands must not keep
    // showing what was typed before.
    forceActiveFocus();
}

void ExpressionEditorRow::ClickChangeOperator() {
    if (auto* panel = Panel())
        panel->ChangeOperator(rowIndex);
}

void ExpressionEditorRow::ClickChangeOpenBracket() {
    if (auto* panel = Panel())
        panel->ChangeBracket(rowIndex, true);
}

void ExpressionEditorRow::ClickChangeClosedBracket() {
    if (auto* panel = Panel())
        panel->ChangeBracket(rowIndex, false);
}

void ExpressionEditorRow::ClickChangeVariable() {
    TakeFocus();
    if (auto* panel = Panel())
        panel->ChangeOperand(rowIndex);
}

void ExpressionEditorRow::ClickChooseVariable() {
    TakeFocus();
    if (auto* panel = Panel())
        panel->ChooseVariable(rowIndex);
}

void ExpressionEditorRow::ClickTooltip() {
    if (auto* panel = Panel())
        panel->ShowVariableHelp(rowIndex);
}

void ExpressionEditorRow::ClickedDeleteRow() {
    TakeFocus();
    if (auto* panel = Panel())
        panel->DeleteRow(rowIndex);
}

void ExpressionEditorRow::ClickedMoveRowUp() {
    TakeFocus();
    if (auto* panel = Panel())
        panel->MoveRowUp(rowIndex);
}

void ExpressionEditorRow::ClickedMoveRowDown() {
    TakeFocus();
    if (auto* panel = Panel())
        panel->MoveRowDown(rowIndex);
}

// The focus is not taken here: that would pull it out of the field in which the author is typing.
void ExpressionEditorRow::EditLiteral(const QString& text) {
    if (auto* panel = Panel())
        panel->SetLiteral(rowIndex, text);
}

void ExpressionEditorRow::EditRandom(const QString& minimum, const QString& maximum) {
    if (auto* panel = Panel())
        panel->SetRandom(rowIndex, minimum, maximum);
}
