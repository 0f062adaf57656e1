/*
 * Moves expressions between editor rows, a flat token list and a tree. Towards the tree, Tokens
 * flattens the rows and Parse first puts the tokens in postfix order with an operator stack, then
 * builds nodes with two operands each. Towards the rows, Linearise writes the tree with explicit
 * brackets and Rows counts those brackets per operand. NeedsBrackets runs both directions to see
 * whether the brackets matter, and Incomplete examines a finished tree before it is applied.
 */
#include "event_editor/syntax/ExpressionParser.h"

#include "event_editor/syntax/ExpressionConverter.h"
#include "platform/Log.h"

namespace {
QString Listing(const std::vector<EventNode>& tokens) {
    QString text;
    for (const auto& token : tokens)
        text += token.ToString() + u'\n';
    return text;
}

// The reason must not be empty, because Result::Ok tells success by an empty error text.
ExpressionParser::Result Failure(const QString& reason, const std::vector<EventNode>& tokens) {
    // The editor parses on every change, so a half-typed expression is no fault worth a warning.
    qCDebug(logEvents).noquote() << reason + u'\n' + Listing(tokens);
    return {ExpressionParser::ErrorNode(), reason};
}

// Nested operators get brackets whether precedence needs them or not: a + b * c becomes a + ( b *
// c ). Only the root goes without.
void AppendTokens(const EventNode& tree, bool root, std::vector<EventNode>& out) {
    if (!tree.Is(u"operator")) {
        out.push_back(tree);
        return;
    }
    if (tree.Children.empty()) {
        // An operator without operands still has to yield one operand, or the tokens around it
        // would no longer alternate.
        out.push_back(EventNode::Null());
        return;
    }
    if (tree.Children.size() == 1) {
        // An operator over one operand disappears; passing root on keeps a nested operator that
        // takes its place at the top free of brackets.
        AppendTokens(tree.Children.front(), root, out);
        return;
    }
    // Folding leaves exactly two operands, so a + b + c comes out as ( a + b ) + c.
    const EventNode folded = ExpressionParser::Folded(tree);
    if (!root)
        out.push_back(ExpressionParser::OpenToken());
    AppendTokens(folded.Children[0], false, out);
    out.emplace_back(QStringLiteral("operator"), folded.Data);
    AppendTokens(folded.Children[1], false, out);
    if (!root)
        out.push_back(ExpressionParser::CloseToken());
}
} // namespace

std::vector<EventNode> ExpressionParser::Tokens(const std::vector<ExpressionRow>& rows, bool advanced) {
    std::vector<EventNode> tokens;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ExpressionRow& row = rows[i];
        // The operator of the first row has nothing to its left and is skipped.
        if (i > 0)
            tokens.emplace_back(QStringLiteral("operator"), row.op);
        if (advanced)
            for (int n = 0; n < row.open; ++n)
                tokens.push_back(OpenToken());
        tokens.push_back(row.operand);
        if (advanced)
            for (int n = 0; n < row.close; ++n)
                tokens.push_back(CloseToken());
    }
    return tokens;
}

ExpressionParser::Result ExpressionParser::Parse(std::vector<EventNode> tokens) {
    std::vector<EventNode> stack;
    std::vector<EventNode> output;
    for (const auto& token : tokens) {
        if (token.Is(u"open")) {
            stack.push_back(token);
        } else if (token.Is(u"close")) {
            // Operators inside the bracket are complete once it closes. The opening bracket is
            // then dropped, so brackets shape the tree without appearing in it.
            while (!stack.empty() && !stack.back().Is(u"open")) {
                output.push_back(std::move(stack.back()));
                stack.pop_back();
            }
            if (stack.empty())
                return Failure(QStringLiteral("A closing bracket has no opening bracket."), tokens);
            stack.pop_back();
        } else if (token.Is(u"operator")) {
            const QString symbol = token.Data.value_or(QString());
            // Operators that bind at least as tightly as the new one are output first. In a - b -
            // c the first "-" leaves before the second enters, giving (a - b) - c; in a + b * c
            // the "+" stays below the "*". Precedence is false for an unknown operator, so that
            // one groups left to right as well.
            while (!stack.empty() && stack.back().Is(u"operator") &&
                   !EventNode::Precedence(symbol, stack.back().Data.value_or(QString()))) {
                output.push_back(std::move(stack.back()));
                stack.pop_back();
            }
            stack.push_back(EventNode(QStringLiteral("operator"), token.Data));
        } else {
            output.push_back(token);
        }
    }
    while (!stack.empty()) {
        // With all tokens read, an opening bracket still on the stack never met its partner.
        if (stack.back().Is(u"open"))
            return Failure(QStringLiteral("An opening bracket is not closed."), tokens);
        output.push_back(std::move(stack.back()));
        stack.pop_back();
    }

    std::vector<EventNode> nodes;
    for (auto& node : output) {
        if (node.Is(u"operator")) {
            if (nodes.size() < 2)
                return Failure(QStringLiteral("An operator lacks an operand."), tokens);
            // The right operand was pushed last and so comes off first; taking them the other way
            // round would turn a - b into b - a.
            EventNode right = std::move(nodes.back());
            nodes.pop_back();
            EventNode left = std::move(nodes.back());
            nodes.pop_back();
            node.Children = {std::move(left), std::move(right)};
        }
        nodes.push_back(std::move(node));
    }
    // Also reached by a lone pair of brackets. This gives an "invalid" node, not the "error" node
    // of the other failures, and logs nothing.
    if (nodes.empty())
        return {EventNode(QStringLiteral("invalid")), QStringLiteral("The expression is empty.")};
    if (nodes.size() > 1)
        return Failure(QStringLiteral("Two operands follow each other without an operator."), tokens);
    return {std::move(nodes.front()), {}};
}

EventNode ExpressionParser::Folded(const EventNode& tree) {
    if (!tree.Is(u"operator") || tree.Children.empty())
        return tree;
    if (tree.Children.size() == 1)
        return Folded(tree.Children.front());
    EventNode left = Folded(tree.Children[0]);
    for (std::size_t i = 1; i < tree.Children.size(); ++i)
        left = EventNode(QStringLiteral("operator"), tree.Data, {std::move(left), Folded(tree.Children[i])});
    // With three or more operands the outer node covers a different grouping from the one in the
    // record, so only a two-operand tree passes its source on.
    if (tree.Children.size() == 2)
        left.Source = tree.Source;
    return left;
}

std::vector<EventNode> ExpressionParser::Linearise(const EventNode& tree) {
    std::vector<EventNode> tokens;
    AppendTokens(tree, true, tokens);
    return tokens;
}

// Each operator token starts a new row: a * (b + c) gives a, then "*" with one opening bracket and
// b, then "+" with c and one closing bracket.
std::vector<ExpressionRow> ExpressionParser::Rows(const EventNode& tree) {
    std::vector<ExpressionRow> rows(1);
    for (auto& token : Linearise(tree)) {
        ExpressionRow& row = rows.back();
        if (token.Is(u"operator")) {
            rows.emplace_back();
            rows.back().op = token.Data.value_or(QString());
        } else if (token.Is(u"open")) {
            ++row.open;
        } else if (token.Is(u"close")) {
            ++row.close;
        } else {
            row.operand = std::move(token);
        }
    }
    return rows;
}

bool ExpressionParser::NeedsBrackets(const EventNode& tree) {
    // The comparison is with the folded tree because Parse builds only two-operand nodes. (a + b)
    // * c reads back as a + (b * c) and needs brackets; a + b * c reads back unchanged and does
    // not.
    const Result plain = Parse(Tokens(Rows(tree), false));
    return !plain.tree.SameShape(Folded(tree));
}

QString ExpressionParser::Incomplete(const EventNode& tree, bool numeric) {
    if (tree.IsNull())
        return QStringLiteral("An operand is not chosen yet.");
    if (tree.Is(u"error") || tree.Is(u"invalid"))
        return QStringLiteral("The expression does not parse.");
    // With numeric off any literal text passes, but the bounds of a random range are checked
    // either way.
    if (tree.Is(u"literal") && numeric && !ExpressionConverter::IsNumber(tree.Data.value_or(QString())))
        return QStringLiteral("A value is not a number.");
    if (tree.Is(u"function", u"random")) {
        for (const auto& bound : tree.Children) {
            const QString text = bound.Data.value_or(QString());
            if (!ExpressionConverter::IsNumber(text))
                return QStringLiteral("A bound of a random range is not a number.");
            if (!ExpressionConverter::IsRangeBound(text))
                return QStringLiteral("A bound of a random range has more digits than the range keeps.");
        }
        if (tree.Children.size() != 2)
            return QStringLiteral("A random range needs both bounds.");
        // Comes last because it reads both children by index and parses their texts, which the
        // checks above have made possible.
        if (!ExpressionConverter::IsHeldAsWholeRange(tree.Children[0].Data.value_or(QString()),
                                                     tree.Children[1].Data.value_or(QString())))
            return QStringLiteral("A bound of a whole-number random range is beyond the game's whole numbers.");
        return {};
    }
    // Depth-first, so the reason given is that of the leftmost incomplete operand.
    for (const auto& child : tree.Children)
        if (QString why = Incomplete(child, numeric); !why.isEmpty())
            return why;
    return {};
}
