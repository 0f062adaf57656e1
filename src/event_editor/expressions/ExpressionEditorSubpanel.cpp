/*
 * Turns one side of an expression into maps that QML draws as rows, and carries the author's
 * actions back to the ExpressionRows given to Attach. An action on a row checks its number with
 * Valid, then changes the rows directly or opens a picker or chooser whose callback does so. The
 * rows may change while a picker is open, so such callbacks check both the panel and the number
 * again. Until Attach has supplied rows, the panel reads as empty and its actions do nothing. When
 * the rows raise Changed, changed() makes QML read everything afresh.
 */
#include "event_editor/expressions/ExpressionEditorSubpanel.h"

#include "document/labs/EventVariable.h"
#include "event_editor/expressions/ExpressionPickers.h"
#include "event_editor/expressions/VariableChooser.h"
#include "event_editor/syntax/ExpressionConverter.h"
#include "event_editor/syntax/ExpressionRows.h"
#include "event_editor/windows/EventCatalogueContext.h"
#include "platform/Numbers.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

#include <QVariantMap>

QML_TYPE(ExpressionEditorSubpanel)

namespace {
using Entry = UIScenarioEditor_ListPicker_Window::Entry;

// Gives the empty text both for a missing bound and for one without data. Rows() asks for the
// bounds of operands of every kind, so a missing one is an ordinary case.
QString Bound(const EventNode& random, QStringView label) {
    const EventNode* bound = random.Find(label);
    return bound ? bound->Data.value_or(QString()) : QString();
}

// These words reach QML as each row's `kind`, and ChangeOperand compares against them. A function
// that is not random falls under "other", for which ChangeOperand marks no entry as current.
QString OperandKind(const EventNode& operand) {
    if (operand.Is(u"literal"))
        return QStringLiteral("literal");
    if (operand.Is(u"function", u"random"))
        return QStringLiteral("random");
    if (operand.Is(u"variable"))
        return QStringLiteral("variable");
    if (operand.IsNull())
        return QStringLiteral("null");
    return QStringLiteral("other");
}

// A literal that only stands in for a missing value is shown as an empty field.
QString LiteralText(const EventNode& operand) {
    const QString text = operand.Data.value_or(QString());
    return text == u"not set" ? QString() : text;
}
} // namespace

void ExpressionEditorSubpanel::Attach(ExpressionRows* edited, const EventCatalogueContext* names,
                                      ExpressionMenu::Scope where, bool isLocal, bool nonNumeric) {
    // Both pointers are kept without ownership, so the rows and the context must stay alive for as
    // long as the panel uses them.
    rows = edited;
    context = names;
    scope = where;
    eventIsLocal = isLocal;
    nonNumericFirst = nonNumeric;
    const QPointer<ExpressionEditorSubpanel> self(this);
    // Replaces the subscription held so far; attaching null rows leaves an empty one.
    subscription = rows ? rows->Changed.Add([self] {
        if (self)
            Q_EMIT self->changed();
    })
                        : Subscription();
    // The new rows have not raised Changed themselves, so QML has to be told here that they were
    // exchanged.
    Q_EMIT changed();
}

int ExpressionEditorSubpanel::Count() const {
    return rows ? static_cast<int>(rows->Count()) : 0;
}

bool ExpressionEditorSubpanel::Advanced() const {
    return rows && rows->Advanced();
}

bool ExpressionEditorSubpanel::CanAddRow() const {
    return rows && rows->CanAddRow();
}

bool ExpressionEditorSubpanel::Valid(int row) const {
    // The range is tested on the signed number, before the casts to std::size_t that the callers
    // make: -1 would turn into a huge index there.
    return rows && row >= 0 && row < Count();
}

QVariantList ExpressionEditorSubpanel::Rows() const {
    QVariantList shown;
    if (!rows)
        return shown;
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        const ExpressionRow& row = rows->Rows()[static_cast<std::size_t>(i)];
        const auto index = static_cast<std::size_t>(i);
        QVariantMap item;
        // The first operand has nothing before it to be joined to, so its operator is hidden
        // whatever the row holds.
        item[QStringLiteral("op")] = i == 0 ? QString() : row.op;
        // Brackets are stored as counts and drawn as text: an `open` of 2 becomes "((", and 0
        // becomes the empty text.
        item[QStringLiteral("open")] = QString(row.open, u'(');
        item[QStringLiteral("close")] = QString(row.close, u')');
        // A bracket button is offered only if there is more than one count to choose from.
        item[QStringLiteral("canOpen")] = rows->OpenChoices(index).size() > 1;
        item[QStringLiteral("canClose")] = rows->CloseChoices(index).size() > 1;
        item[QStringLiteral("kind")] = OperandKind(row.operand);
        item[QStringLiteral("literal")] = LiteralText(row.operand);
        item[QStringLiteral("minimum")] = Bound(row.operand, u"minimum");
        item[QStringLiteral("maximum")] = Bound(row.operand, u"maximum");
        item[QStringLiteral("summary")] =
            row.operand.IsNull() ? QString() : row.operand.Summary(true, context ? *context : SyntaxContext::None());
        item[QStringLiteral("help")] = !HelpTag(row.operand).isEmpty();
        // These flags only steer the buttons. With three rows, row 0 can go down but not up, row 2
        // up but not down, and a single row cannot be deleted.
        item[QStringLiteral("canDelete")] = n > 1;
        item[QStringLiteral("canUp")] = i > 0;
        item[QStringLiteral("canDown")] = i + 1 < n;
        shown.push_back(item);
    }
    return shown;
}

void ExpressionEditorSubpanel::ClickedNewRow() {
    if (rows)
        rows->AddRow();
}

void ExpressionEditorSubpanel::ToggleAdvanced() {
    if (rows)
        rows->SetAdvanced(!rows->Advanced());
}

void ExpressionEditorSubpanel::ChangeOperator(int row) {
    // Row 0 shows no operator, so there is none to choose.
    if (!Valid(row) || row == 0)
        return;
    const QString current = rows->Rows()[static_cast<std::size_t>(row)].op;
    std::vector<Entry> entries;
    for (const char* symbol : {"+", "-", "*", "/"}) {
        const QString text = QString::fromLatin1(symbol);
        entries.push_back({text, text, text == current});
    }
    const QPointer<ExpressionEditorSubpanel> self(this);
    expressionpickers::Open<UIScenarioEditor_Comp_Event_Expression_OperatorSelection_Window>(
        QStringLiteral("UI_Event_Choose_Operator"), std::move(entries), [self, row](const QString& symbol) {
            if (self && self->Valid(row))
                self->rows->SetOperator(static_cast<std::size_t>(row), symbol);
        });
}

void ExpressionEditorSubpanel::ChangeBracket(int row, bool open) {
    if (!Valid(row))
        return;
    const auto index = static_cast<std::size_t>(row);
    // This reference serves only to build the entries. The callback takes the row number instead,
    // because the rows may have changed by the time a choice arrives.
    const ExpressionRow& shown = rows->Rows()[index];
    const int current = open ? shown.open : shown.close;
    std::vector<Entry> entries;
    // The count goes through the picker as text: two opening brackets have the value "2" and the
    // label "((", while 0 is labelled in words, as an empty label would show nothing.
    for (int count : open ? rows->OpenChoices(index) : rows->CloseChoices(index)) {
        const QString label = count == 0 ? CLocalisationManager::GetText(QStringLiteral("UI_Event_No_Bracket"))
                                         : QString(count, open ? u'(' : u')');
        entries.push_back({numbers::FormatInt(count), label, count == current});
    }
    const QPointer<ExpressionEditorSubpanel> self(this);
    expressionpickers::Open<UIScenarioEditor_Comp_Event_Expression_BracketSelection_Window>(
        open ? QStringLiteral("UI_Event_Choose_Open_Brackets") : QStringLiteral("UI_Event_Choose_Close_Brackets"),
        std::move(entries), [self, row, open](const QString& value) {
            // A value that does not parse as a number leaves the brackets as they were.
            const auto count = numbers::ParseInt(value);
            if (!self || !self->Valid(row) || !count)
                return;
            if (open)
                self->rows->SetOpen(static_cast<std::size_t>(row), *count);
            else
                self->rows->SetClose(static_cast<std::size_t>(row), *count);
        });
}

void ExpressionEditorSubpanel::ChangeOperand(int row) {
    if (!Valid(row))
        return;
    // Used twice: it marks the current entry, and in the callback it tells whether the choice is a
    // change of kind.
    const QString kind = OperandKind(rows->Rows()[static_cast<std::size_t>(row)].operand);
    std::vector<Entry> entries = {
        {QStringLiteral("Literal"), CLocalisationManager::GetText(QStringLiteral("UI_Event_Literal_Value")),
         kind == u"literal"},
        {QStringLiteral("Random"), CLocalisationManager::GetText(QStringLiteral("UI_Event_Random_Value")),
         kind == u"random"},
        {QStringLiteral("Variable"), CLocalisationManager::GetText(QStringLiteral("UI_Variable")), kind == u"variable"},
    };
    const QPointer<ExpressionEditorSubpanel> self(this);
    expressionpickers::Open<UIScenarioEditor_Comp_Event_Expression_Numeric_Window>(
        QStringLiteral("UI_Event_Choose_Operand"), std::move(entries), [self, row, kind](const QString& chosen) {
            if (!self || !self->Valid(row))
                return;
            // Choosing the kind the operand already has keeps what it holds.
            if (chosen == u"Literal" && kind != u"literal")
                self->rows->SetOperand(static_cast<std::size_t>(row), ExpressionConverter::LiteralTree(QString()));
            else if (chosen == u"Random" && kind != u"random")
                self->rows->SetOperand(static_cast<std::size_t>(row), ExpressionConverter::BlankRandom());
            else if (chosen == u"Variable")
                self->ChooseVariable(row);
        });
}

// Reached from the row's own button and from ChangeOperand, there even if the operand already is a
// variable, so that another can be picked. The operand stays as it is until the chooser hands back
// a variable.
void ExpressionEditorSubpanel::ChooseVariable(int row) {
    if (!Valid(row))
        return;
    variablechooser::Request request;
    request.scope = scope;
    request.eventIsLocal = eventIsLocal;
    // Only the first row of a side attached with `nonNumericFirst` may take a variable that is no
    // number; from row 1 on the flag is false, whatever the side.
    request.allowNonNumeric = nonNumericFirst && row == 0;
    request.current = rows->Rows()[static_cast<std::size_t>(row)].operand;
    const QPointer<ExpressionEditorSubpanel> self(this);
    variablechooser::Choose(request, [self, row](const EventNode& variable) {
        if (self && self->Valid(row))
            self->rows->SetOperand(static_cast<std::size_t>(row), variable);
    });
}

QString ExpressionEditorSubpanel::HelpTag(const EventNode& operand) const {
    // Without a context, for an operand that is no variable, or for a variable the catalogue does
    // not find, the tag is empty. Rows() and ShowVariableHelp both rely on this, so the help
    // button and its action agree.
    const EventVariable* variable =
        context && operand.Is(u"variable")
            ? context->Entry(operand.Data.value_or(QString()), operand.Label.value_or(QString()))
            : nullptr;
    return variable ? variable->tooltip : QString();
}

void ExpressionEditorSubpanel::ShowVariableHelp(int row) {
    if (!Valid(row))
        return;
    const QString tag = HelpTag(rows->Rows()[static_cast<std::size_t>(row)].operand);
    if (tag.isEmpty())
        return;
    auto params = std::make_shared<TooltipWindowParams>();
    params->message = CLocalisationManager::GetText(tag, true);
    if (auto* manager = WindowManager::instance())
        manager->OpenWindowOverlay<TooltipWindow>(params);
}

void ExpressionEditorSubpanel::SetLiteral(int row, const QString& text) {
    // Replaces the whole operand and takes off only the outer spaces: " 12 " is handed on as "12".
    // No test for a number is made here.
    if (Valid(row))
        rows->SetOperand(static_cast<std::size_t>(row), ExpressionConverter::LiteralTree(text.trimmed()));
}

void ExpressionEditorSubpanel::SetRandom(int row, const QString& minimum, const QString& maximum) {
    // Both bounds are replaced together, so an edit of one must also pass the other's present text
    // or that is lost.
    if (Valid(row))
        rows->SetOperand(static_cast<std::size_t>(row),
                         ExpressionConverter::RandomTree(minimum.trimmed(), maximum.trimmed()));
}

void ExpressionEditorSubpanel::DeleteRow(int row) {
    // Only the position is checked here, as in the two moves below; what happens to a sole row, or
    // to a move past either end, is left to ExpressionRows.
    if (Valid(row))
        rows->DeleteRow(static_cast<std::size_t>(row));
}

void ExpressionEditorSubpanel::MoveRowUp(int row) {
    if (Valid(row))
        rows->MoveRowUp(static_cast<std::size_t>(row));
}

void ExpressionEditorSubpanel::MoveRowDown(int row) {
    if (Valid(row))
        rows->MoveRowDown(static_cast<std::size_t>(row));
}
