/*
 * Holds one comparison or assignment in editable form and builds its tree on demand. A variable
 * that the catalogue lists as no number is kept with its value; otherwise the sides are expression
 * rows, except an assignment's target, which stays in the variable. The mode decides which of
 * these the built tree reads. Loading a tree or choosing a variable fills several of them under
 * the filling flag, which silences the rows' own notices, and then raises Changed once. The checks
 * build the tree afresh and report the first problem found, without altering anything.
 */
#include "event_editor/syntax/ComparisonEditor.h"

#include <algorithm>

#include "event_editor/syntax/ExpressionConverter.h"
#include "event_editor/syntax/Operators.h"
#include "events/LiteralNumber.h"

namespace {
// ValueNode writes "not set" for an empty value, so reading that text back as empty keeps an
// unfinished comparison unfinished when it is opened again.
bool IsPlaceholder(const QString& value) {
    return value.isEmpty() || value == u"not set" || value == u"unset value" || value == u"unset enumeration value";
}

// The game rounds the number it sets on a whole-number member (and "1,000" reads as 1), turns one beyond an int into
// a failed conversion, and computes a long in doubles, which hold whole numbers exactly only up to 2 to the 53rd.
QString WholeNumberProblem(const EventNode& value, EventVariableInfo::Storage storage) {
    using Storage = EventVariableInfo::Storage;
    if (storage != Storage::Int && storage != Storage::Long)
        return {};
    // A range with a point is drawn in floats, and the game rounds each draw as it rounds a literal.
    if (value.Is(u"function", u"random")) {
        for (const auto& bound : value.Children)
            if (!ExpressionConverter::IsWholeText(bound.Data.value_or(QString())))
                return QStringLiteral("The variable holds whole numbers.");
        return {};
    }
    // A variable or a computed side has no value to test here, so only a bare literal is checked
    // for its form and size.
    if (!value.Is(u"literal"))
        return {};
    const QString text = value.Data.value_or(QString());
    if (!ExpressionConverter::IsWholeText(text))
        return QStringLiteral("The variable holds whole numbers.");
    const double number = literalnumber::Parse(text);
    // Both bounds are inclusive: 2147483647 passes for an int and 2147483648 does not. The bounds
    // of a long are plus and minus 2 to the 53rd.
    const double largest = storage == Storage::Int ? 2147483647.0 : 9007199254740992.0;
    const double smallest = storage == Storage::Int ? -2147483648.0 : -largest;
    if (number > largest || number < smallest)
        return QStringLiteral("The number is too large for the variable.");
    return {};
}

// Whether a random range of the tree starts at its larger bound; the game then gives the first bound every time.
bool HasReversedRange(const EventNode& tree) {
    // The test is strict, so a range from 3 to 3 is not reversed while one from 5 to 1 is. Other
    // nodes are searched through their children, which finds a range nested at any depth.
    if (tree.Is(u"function", u"random") && tree.Children.size() == 2)
        return literalnumber::Parse(tree.Children[0].Data.value_or(QString())) >
               literalnumber::Parse(tree.Children[1].Data.value_or(QString()));
    return std::any_of(tree.Children.begin(), tree.Children.end(), HasReversedRange);
}
} // namespace

ComparisonEditor::ComparisonEditor(Purpose purpose, const SyntaxContext& context) : purpose(purpose), context(context) {
    // The two handlers on the left rows split the work: the first may switch the mode but raises
    // nothing, and the second passes the change on, so a switch of mode still gives listeners one
    // notice.
    subscriptions.push_back(left.Changed.Add([this] { LeftChanged(); }));
    subscriptions.push_back(left.Changed.Add([this] {
        if (!filling)
            Changed.Raise();
    }));
    subscriptions.push_back(right.Changed.Add([this] {
        if (!filling)
            Changed.Raise();
    }));
}

std::optional<EventVariableInfo> ComparisonEditor::VariableInfo() const {
    if (!variable.Is(u"variable") || !variable.Data || variable.Data->isEmpty())
        return std::nullopt;
    return context.FindVariable(*variable.Data, variable.Label.value_or(QString()));
}

QStringList ComparisonEditor::Comparators() const {
    if (purpose == Purpose::Assignment)
        return mode == Mode::NonNumeric ? QStringList{QStringLiteral("=")}
                                        : QStringList{QStringLiteral("="), QStringLiteral("+="), QStringLiteral("-="),
                                                      QStringLiteral("*="), QStringLiteral("/=")};
    if (mode == Mode::NonNumeric) {
        QStringList offered{QStringLiteral("="), QStringLiteral("≠")};
        // A stored "<" on a name stays on offer, so SetComparator accepts it and Incomplete does
        // not reject it. Without this, merely opening such a tree would turn its comparison into
        // "=".
        if (!keptComparator.isEmpty() && !offered.contains(keptComparator))
            offered << keptComparator;
        return offered;
    }
    return {QStringLiteral("="), QStringLiteral("≠"), QStringLiteral("<"),
            QStringLiteral(">"), QStringLiteral("≤"), QStringLiteral("≥")};
}

bool ComparisonEditor::SetComparator(const QString& symbol) {
    if (!Comparators().contains(symbol))
        return false;
    comparator = symbol;
    Changed.Raise();
    return true;
}

void ComparisonEditor::SetSyntaxTree(const EventNode& tree) {
    filling = true;
    const bool usable = tree.Is(u"operator") && tree.Children.size() == 2;
    // Anything but an operator with exactly two children loads as "=" between two null sides.
    comparator = usable ? tree.Data.value_or(QStringLiteral("=")) : QStringLiteral("=");
    // This must be set before EnterNonNumeric runs, which asks Comparators whether the loaded
    // comparison may stay.
    keptComparator = operators::IsComparison(comparator) ? comparator : QString();
    const EventNode first = usable ? tree.Children[0] : EventNode::Null();
    const EventNode second = usable ? tree.Children[1] : EventNode::Null();
    const auto info = first.Is(u"variable")
                          ? context.FindVariable(first.Data.value_or(QString()), first.Label.value_or(QString()))
                          : std::nullopt;
    // A variable the catalogue does not know is treated like a number, because only an entry that
    // says otherwise selects the mode for names and flags.
    if (info && !info->number) {
        EnterNonNumeric(first, second.Data.value_or(QString()), true);
    } else {
        mode = Mode::Expression;
        if (purpose == Purpose::Assignment) {
            variable = first;
            left.SetSyntaxTree(EventNode::Null());
        } else {
            variable = EventNode::Null();
            left.SetSyntaxTree(first);
        }
        right.SetSyntaxTree(second);
        value.clear();
    }
    filling = false;
    Changed.Raise();
}

void ComparisonEditor::EnterNonNumeric(const EventNode& chosen, const QString& shownValue, bool stored) {
    mode = Mode::NonNumeric;
    variable = chosen;
    value = IsPlaceholder(shownValue) ? QString() : shownValue;
    if (!stored)
        keptComparator.clear();
    // Comparators reads the mode and the kept comparison, so both must be settled before this
    // test. When the author picks a name while "<" is set, the kept comparison is empty, "<" is no
    // longer offered, and the comparator falls back to "=".
    if (!Comparators().contains(comparator))
        comparator = QStringLiteral("=");
}

EventNode ComparisonEditor::SyntaxTree() const {
    if (mode == Mode::NonNumeric)
        return EventNode(QStringLiteral("operator"), comparator, {variable, ValueNode()});
    const EventNode first = purpose == Purpose::Assignment ? variable : left.SyntaxTree();
    return EventNode(QStringLiteral("operator"), comparator, {first, right.SyntaxTree()});
}

EventNode ComparisonEditor::ValueNode() const {
    const auto info = VariableInfo();
    // The game acts on such a variable only when it is set to true.
    if (info && info->nullary)
        return ExpressionConverter::LiteralTree(QStringLiteral("True"));
    const QString shown = value.isEmpty() ? QStringLiteral("not set") : value;
    if (info && info->country)
        return EventNode(QStringLiteral("country"), shown);
    return ExpressionConverter::LiteralTree(shown);
}

void ComparisonEditor::SetVariable(const EventNode& chosen) {
    const auto info = chosen.Is(u"variable")
                          ? context.FindVariable(chosen.Data.value_or(QString()), chosen.Label.value_or(QString()))
                          : std::nullopt;
    filling = true;
    if (info && !info->number) {
        EnterNonNumeric(chosen, QString(), false);
    } else if (purpose == Purpose::Assignment) {
        // The right rows are left alone here, so an assignment keeps its value expression when one
        // number variable replaces another. A condition, below, starts again with an empty right
        // side.
        mode = Mode::Expression;
        variable = chosen;
    } else {
        // A number variable chosen for names and flags becomes the left expression.
        mode = Mode::Expression;
        variable = EventNode::Null();
        left.SetSyntaxTree(chosen);
        right.SetSyntaxTree(EventNode::Null());
    }
    filling = false;
    Changed.Raise();
}

void ComparisonEditor::SetValue(const QString& chosen) {
    value = chosen;
    Changed.Raise();
}

// While a tree is being loaded, the loading method has already chosen the mode; the filling check
// keeps the half-filled rows from overriding that choice.
void ComparisonEditor::LeftChanged() {
    // Only the leftmost operand of the left side switches the mode; the right side never does.
    if (filling || purpose != Purpose::Condition || mode != Mode::Expression)
        return;
    if (const auto chosen = left.NonNumericVariable(context)) {
        EnterNonNumeric(*chosen, QString(), false);
    }
}

QString ComparisonEditor::Caution() const {
    // A tree that cannot be applied gets no caution; Incomplete alone reports its problem.
    if (mode != Mode::Expression || !Incomplete().isEmpty())
        return {};
    const EventNode leftTree = purpose == Purpose::Condition ? left.SyntaxTree() : EventNode::Null();
    const EventNode rightTree = right.SyntaxTree();
    if (HasReversedRange(leftTree) || HasReversedRange(rightTree))
        return QStringLiteral("A random range starts at its larger number.");
    // A single-precision variable holds 0.1 as another number than the literal reads as, so the two never equal.
    if (purpose == Purpose::Condition && (comparator == u"=" || comparator == u"≠")) {
        const auto single = [this](const EventNode& side) {
            const auto info = side.Is(u"variable")
                                  ? context.FindVariable(side.Data.value_or(QString()), side.Label.value_or(QString()))
                                  : std::nullopt;
            return info && info->storage == EventVariableInfo::Storage::Float;
        };
        const auto inexact = [](const EventNode& side) {
            if (!side.Is(u"literal"))
                return false;
            const double value = literalnumber::Parse(side.Data.value_or(QString()));
            // The round trip through float shows whether a literal survives single precision: 0.5
            // comes back unchanged, while 0.1 comes back as about 0.1000000015 and counts as
            // inexact.
            return double(float(value)) != value;
        };
        if ((single(leftTree) && inexact(rightTree)) || (single(rightTree) && inexact(leftTree)))
            return QStringLiteral("The variable may never equal this number exactly.");
    }
    return {};
}

QString ComparisonEditor::Incomplete() const {
    // Loading in expression mode takes over the tree's operator unchecked, so one that is not on
    // offer is caught here.
    if (!Comparators().contains(comparator))
        return QStringLiteral("Choose how to compare.");
    if (mode == Mode::Expression) {
        if (purpose == Purpose::Assignment && !variable.Is(u"variable"))
            return QStringLiteral("Choose the variable to set.");
        if (purpose == Purpose::Condition)
            if (QString why = ExpressionParser::Incomplete(left.SyntaxTree()); !why.isEmpty())
                return why;
        if (QString why = ExpressionParser::Incomplete(right.SyntaxTree()); !why.isEmpty())
            return why;
        // A condition only compares and stores nothing, so the whole-number limits apply to
        // assignments alone, and only when the catalogue knows the target.
        const auto info = purpose == Purpose::Assignment ? VariableInfo() : std::nullopt;
        return info ? WholeNumberProblem(right.SyntaxTree(), info->storage) : QString();
    }
    const auto info = VariableInfo();
    if (!info)
        return QStringLiteral("Choose a variable.");
    // ValueNode writes True for such a variable whatever the value holds, so there is nothing to
    // choose.
    if (info->nullary)
        return {};
    if (value.isEmpty())
        return QStringLiteral("Choose a value.");
    // Flags pass in any letter case, so a stored "true" is accepted, while a listed option must
    // match exactly.
    if (info->flag && value.compare(u"true", Qt::CaseInsensitive) != 0 &&
        value.compare(u"false", Qt::CaseInsensitive) != 0)
        return QStringLiteral("Choose True or False.");
    if (!info->options.isEmpty() && !info->options.contains(value))
        return QStringLiteral("Choose one of the listed values.");
    return {};
}
