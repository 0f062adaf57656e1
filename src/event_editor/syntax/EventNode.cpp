/*
 * Gives syntax trees their shared operations: attaching source records, searching by label,
 * comparing, and printing as text. Summary writes the one-line form for the author and hands
 * operators to OperatorSummary, which places brackets by the precedence table. Structure writes
 * the indented form that Find logs when a critical search fails.
 */
#include "event_editor/syntax/EventNode.h"

#include "platform/Log.h"

#include <QHash>

namespace {
// A higher number binds tighter. Here "or" binds tighter than "and", unlike in C++, which suits
// condition lists: an "and" of "or" groups prints without brackets around the groups.
const QHash<QString, unsigned>& PrecedenceTable() {
    static const QHash<QString, unsigned> table{
        {QStringLiteral("^"), 6},  {QStringLiteral("*"), 5},  {QStringLiteral("/"), 5},   {QStringLiteral("+"), 4},
        {QStringLiteral("-"), 4},  {QStringLiteral("="), 3},  {QStringLiteral("≠"), 3},   {QStringLiteral("<"), 3},
        {QStringLiteral(">"), 3},  {QStringLiteral("<="), 3}, {QStringLiteral(">="), 3},  {QStringLiteral("≤"), 3},
        {QStringLiteral("≥"), 3},  {QStringLiteral("+="), 3}, {QStringLiteral("-="), 3},  {QStringLiteral("*="), 3},
        {QStringLiteral("/="), 3}, {QStringLiteral("or"), 2}, {QStringLiteral("and"), 1}, {QString(), 0},
    };
    return table;
}

// Operators whose right operand must be bracketed at equal binding: a - (b - c) is not a - b - c.
bool RightNeedsBracketsAtEqualBinding(const QString& op) {
    return op == u"-" || op == u"/";
}
} // namespace

// The description becomes the node's data, and so its summary, while the record holds the real
// content. Copies of the node share one constant record.
EventNode EventNode::Preserved(QString description, SourceRecord record) {
    EventNode node(QStringLiteral("preserved"), std::move(description));
    node.Source = std::make_shared<const SourceRecord>(std::move(record));
    return node;
}

// Works on an expiring node and moves it out, so a named node must be passed through std::move and
// not be used afterwards.
EventNode EventNode::From(SourceRecord record) && {
    Source = std::make_shared<const SourceRecord>(std::move(record));
    return std::move(*this);
}

// One null node at any depth makes the whole tree invalid, as with a comparison whose operand is
// still empty.
bool EventNode::Valid() const {
    if (IsNull())
        return false;
    for (const auto& child : Children)
        if (!child.Valid())
            return false;
    return true;
}

bool EventNode::Simple() const {
    // An "or" with a single alternative offers no choice and still counts as simple.
    if ((Is(u"operator", u"or") && Children.size() > 1) || Is(u"conditional", u"if"))
        return false;
    for (const auto& child : Children)
        if (!child.Simple())
            return false;
    return true;
}

// Tests the node itself, then its children depth first, and gives the first match in that order,
// ignoring case.
const EventNode* EventNode::Find(QStringView label, bool critical) const {
    if (Label && Label->compare(label, Qt::CaseInsensitive) == 0)
        return this;
    for (const auto& child : Children)
        if (const auto* found = child.Find(label, false))
            return found;
    if (critical)
        qCCritical(logEvents).noquote() << u"Failed to find " + label.toString() + u" in the SyntaxTree.\n" +
                                               Structure(0);
    return nullptr;
}

EventNode* EventNode::Find(QStringView label, bool critical) {
    // The cast only takes away the const that this overload added; the node itself is not const
    // here.
    return const_cast<EventNode*>(std::as_const(*this).Find(label, critical));
}

// Source records are left out of the comparison, which lets the converters compare a freshly
// rendered tree with an edited one. Text is compared with case, and the order of children counts.
bool EventNode::SameShape(const EventNode& other) const {
    if (Type != other.Type || Data != other.Data || Label != other.Label || Children.size() != other.Children.size())
        return false;
    for (std::size_t i = 0; i < Children.size(); ++i)
        if (!Children[i].SameShape(other.Children[i]))
            return false;
    return true;
}

// Lower-cases the operator first, so "AND" is found as "and". An unknown operator gives nullopt,
// which is not the same as the lowest binding, 0.
std::optional<unsigned> EventNode::PrecedenceOf(const QString& op) {
    const auto& table = PrecedenceTable();
    const auto found = table.constFind(op.toLower());
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

// True when `b` binds looser than `a` and so needs brackets inside it: "*" over "+" compares 4 <
// 5. If either is unknown the answer is false and no brackets are added.
bool EventNode::Precedence(const QString& a, const QString& b) {
    const auto first = PrecedenceOf(a);
    const auto second = PrecedenceOf(b);
    return first && second && *second < *first;
}

QString EventNode::OperatorSummary(bool root, const SyntaxContext& context) const {
    const QString op = Data.value_or(QString());
    QString text;
    if (!root)
        text += u'(';
    for (std::size_t i = 0; i < Children.size(); ++i) {
        const EventNode& child = Children[i];
        if (i > 0)
            text += u' ' + op + u' ';
        bool childRoot = false;
        if (child.Is(u"operator")) {
            const QString childOp = child.Data.value_or(QString());
            // `childRoot` true means no brackets. A sum under "*" gives a * (b + c), while a
            // product under "+" gives a + b * c.
            childRoot = !Precedence(op, childOp);
            const auto mine = PrecedenceOf(op);
            // Only operands after the first are affected: (a - b) - c prints as a - b - c, but a -
            // (b - c) keeps its brackets, and so does a / (b * c), where both operators bind at 5.
            if (i > 0 && RightNeedsBracketsAtEqualBinding(op) && mine && PrecedenceOf(childOp) == mine)
                childRoot = false;
        }
        text += child.Summary(childRoot, context);
    }
    if (!root)
        text += u')';
    return text;
}

// `root` matters only to operators, where false adds the outer brackets. Types without a case of
// their own, such as literals and preserved nodes, give their data as it stands.
QString EventNode::Summary(bool root, const SyntaxContext& context) const {
    if (IsNull())
        return context.EmptyText();
    if (Type == u"operator")
        return OperatorSummary(root, context);
    if (Type == u"function") {
        const QString data = Data.value_or(QString());
        if (data == u"news") {
            const EventNode* title = Find(u"popup.title", true);
            const QString titleText = title ? title->Summary(true, context) : QString();
            // News is summed up by its popup title, or by the news message when the title is
            // empty.
            if (!titleText.isEmpty())
                return titleText;
            const EventNode* news = Find(u"news.message", true);
            return news ? news->Summary(true, context) : QString();
        }
        if (data.startsWith(u"triggers")) {
            const EventNode* triggered = Find(u"triggered", true);
            const EventNode* untriggered = Find(u"untriggered", true);
            // The second part of the dotted name is the kind shown: "triggers.event" prints
            // "event: ", then the triggered and the untriggered entries.
            return data.section(u'.', 1, 1) + u": " + (triggered ? triggered->Summary(true, context) : QString()) +
                   u' ' + (untriggered ? untriggered->Summary(true, context) : QString());
        }
        QStringList parts;
        for (const auto& child : Children)
            parts << child.Summary(true, context);
        return data + u'(' + parts.join(u", ") + u')';
    }
    if (Type == u"parameter.string") {
        const EventNode* text = Find(u"text", true);
        return text ? text->Data.value_or(QString()) : QString();
    }
    if (Type == u"variable")
        return context.VariableTitle(Data.value_or(QString()), Label.value_or(QString()));
    if (Type == u"country")
        return context.CountryTitle(Data.value_or(QString()));
    return Data.value_or(QString());
}

// Writes one node a line as label, type and data, four spaces deeper at each level. There is no
// newline at the end, since each child puts one before itself.
QString EventNode::Structure(int depth) const {
    QString text(depth * 4, u' ');
    if (Label)
        text += *Label + u": ";
    text += Type;
    if (Data)
        text += u" (" + *Data + u')';
    for (const auto& child : Children)
        text += u'\n' + child.Structure(depth + 1);
    return text;
}
