#include "event_editor/expressions/ExpressionEditorRow.h"

#include "event_editor/expressions/ExpressionEditorSubpanel.h"

QML_TYPE(ExpressionEditorRow)

ExpressionEditorSubpanel* ExpressionEditorRow::Panel() const {
    for (QQuickItem* up = parentItem(); up; up = up->parentItem())
        if (auto* panel = qobject_cast<ExpressionEditorSubpanel*>(up))
            return panel;
    return nullptr;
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
    if (auto* panel = Panel())
        panel->ChangeOperand(rowIndex);
}

void ExpressionEditorRow::ClickChooseVariable() {
    if (auto* panel = Panel())
        panel->ChooseVariable(rowIndex);
}

void ExpressionEditorRow::ClickedDeleteRow() {
    if (auto* panel = Panel())
        panel->DeleteRow(rowIndex);
}

void ExpressionEditorRow::ClickedMoveRowUp() {
    if (auto* panel = Panel())
        panel->MoveRowUp(rowIndex);
}

void ExpressionEditorRow::ClickedMoveRowDown() {
    if (auto* panel = Panel())
        panel->MoveRowDown(rowIndex);
}

void ExpressionEditorRow::EditLiteral(const QString& text) {
    if (auto* panel = Panel())
        panel->SetLiteral(rowIndex, text);
}

void ExpressionEditorRow::EditRandom(const QString& minimum, const QString& maximum) {
    if (auto* panel = Panel())
        panel->SetRandom(rowIndex, minimum, maximum);
}
