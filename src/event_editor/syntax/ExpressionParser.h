#pragma once
#include "event_editor/syntax/EventNode.h"

/// One row of the expression editor: the operator in front of the operand (unused on the first row), the opening
/// brackets before it, the operand (a literal, a random range, a variable or "null") and the closing brackets.
struct ExpressionRow {
    QString op = QStringLiteral("+");
    int open = 0;
    EventNode operand;
    int close = 0;
};

/// Turns expression rows into tokens and tokens into a tree (operator precedence, left to right at equal binding,
/// brackets), and a tree back into tokens and rows. It never throws: what does not parse gives an "error" node
/// and says why.
class ExpressionParser {
public:
    struct Result {
        EventNode tree;
        /// Empty when the tokens parsed.
        QString error;
        bool Ok() const { return error.isEmpty(); }
    };

    /// The tokens of the rows; brackets only in advanced mode.
    static std::vector<EventNode> Tokens(const std::vector<ExpressionRow>& rows, bool advanced);
    static Result Parse(std::vector<EventNode> tokens);
    static Result Parse(const std::vector<ExpressionRow>& rows, bool advanced) { return Parse(Tokens(rows, advanced)); }

    /// The tokens of a tree, every operator but the outermost in brackets. An operator over three or more operands
    /// folds to the left, (a + b) + c, and drops none.
    static std::vector<EventNode> Linearise(const EventNode& tree);
    /// The rows of a tree, their bracket counts taken straight from its tokens.
    static std::vector<ExpressionRow> Rows(const EventNode& tree);
    /// The tree with every operator over exactly two operands, as rows give it back.
    static EventNode Folded(const EventNode& tree);
    /// Whether the tree reads otherwise once its brackets are dropped, so that only advanced mode can show it.
    static bool NeedsBrackets(const EventNode& tree);

    /// Why an operand tree cannot be applied yet, or the empty text when it can: an operand not chosen, a parse
    /// error, a literal that is no number (when `numeric`), or random bounds that are not numbers.
    static QString Incomplete(const EventNode& tree, bool numeric = true);

    static EventNode OpenToken() { return EventNode(QStringLiteral("open"), QStringLiteral("(")); }
    static EventNode CloseToken() { return EventNode(QStringLiteral("close"), QStringLiteral(")")); }
    static EventNode ErrorNode() { return EventNode(QStringLiteral("error"), QStringLiteral("invalid expression")); }
};
