/*
 * Checks the way of an expression between its forms: a token list, a syntax tree, the editor's
 * rows with their bracket counts, and the XML record. The tests write expressions as spaced text,
 * turn them into tokens, parse them and compare the trees in prefix notation. An exhaustive test
 * sends generated trees through record, XML and rows and expects the same shape back. The
 * remaining tests cover bracket correction, row editing and the messages that keep an expression
 * from being applied.
 */
#include "event_editor/syntax/AuthoredEvents.h"
#include "event_editor/syntax/ExpressionConverter.h"
#include "event_editor/syntax/ExpressionParser.h"
#include "event_editor/syntax/ExpressionRows.h"
#include "events/EventsXml.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
const AuthoredCatalogue catalogue;

// "a + ( b * 2 )": words are variables, numbers literals, and the rest operators and brackets.
std::vector<EventNode> Tokens(const QString& text) {
    std::vector<EventNode> tokens;
    // Spaces alone separate the tokens, so "a+b" would become one variable. Empty text gives an
    // empty list, which the parser has to report itself.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (word == u"(")
            tokens.push_back(ExpressionParser::OpenToken());
        else if (word == u")")
            tokens.push_back(ExpressionParser::CloseToken());
        else if (word.front().isLetter())
            tokens.push_back(ExpressionConverter::VariableTree(word, EReflectionTarget::DISEASE));
        else if (word.front().isDigit())
            tokens.push_back(ExpressionConverter::LiteralTree(word));
        else
            tokens.emplace_back(u"operator"_qs, word);
    }
    return tokens;
}

// The tree with every operator written as a function of its operands.
QString Prefix(const EventNode& node) {
    if (!node.Is(u"operator"))
        return node.Data.value_or(node.Type);
    QStringList operands;
    for (const auto& child : node.Children)
        operands << Prefix(child);
    return node.Data.value_or(QString()) + u'(' + operands.join(u", ") + u')';
}

EventNode Op(const QString& symbol, std::vector<EventNode> operands) {
    return EventNode(u"operator"_qs, symbol, std::move(operands));
}

EventNode Leaf(int index) {
    // Neighbouring leaves differ in kind, so a swap of two neighbours shows. Literals and the
    // upper bounds of ranges carry their index; the variable is the same for 0 and 3. The default
    // case starts at index 2, which keeps the lower bound of 1 below the upper one.
    switch (index % 3) {
    case 0:
        return ExpressionConverter::VariableTree(u"dnaPoints"_qs, EReflectionTarget::DISEASE);
    case 1:
        return ExpressionConverter::LiteralTree(QString::number(index));
    default:
        return ExpressionConverter::RandomTree(u"1"_qs, QString::number(index));
    }
}

// Every binary tree over leaves [first, first + count), with every choice of operators.
std::vector<EventNode> AllTrees(int first, int count) {
    if (count == 1)
        return {Leaf(first)};
    std::vector<EventNode> trees;
    // The left part takes the first leaves and the right part the rest, so each tree reads its
    // leaves in ascending order. A count of 3 splits into 1 + 2 and 2 + 1, each giving 4 * 4
    // trees, 32 in all.
    for (int left = 1; left < count; ++left)
        for (const auto& l : AllTrees(first, left))
            for (const auto& r : AllTrees(first + left, count - left))
                for (const char* symbol : {"+", "-", "*", "/"})
                    trees.push_back(Op(QString::fromLatin1(symbol), {l, r}));
    return trees;
}

QStringList Brackets(const ExpressionRows& rows) {
    QStringList texts;
    // One string per row, its opening brackets before its closing ones; a row without brackets
    // gives an empty string.
    for (const auto& row : rows.Rows())
        texts << QString(row.open, u'(') + QString(row.close, u')');
    return texts;
}
} // namespace

TEST(ExpressionParser, ParsesByPrecedenceAndBracketsAndExplainsWhatItCannot) {
    struct Case {
        const char* text;
        const char* tree;
        const char* error;
    };
    // Operators of equal rank group to the left, and a comparison binds more loosely than "+". On
    // failure the tree is an error node whose text Prefix prints, so the second column is checked
    // for failures as well. Brackets around nothing count as an empty expression.
    const Case cases[] = {
        {"5", "5", ""},
        {"5 - 3", "-(5, 3)", ""},
        {"a - b - c", "-(-(a, b), c)", ""},
        {"a / b * c", "*(/(a, b), c)", ""},
        {"a + b * c", "+(a, *(b, c))", ""},
        {"( a + b ) * c", "*(+(a, b), c)", ""},
        {"a * ( b + c )", "*(a, +(b, c))", ""},
        {"( a + b ) * ( c + d )", "*(+(a, b), +(c, d))", ""},
        {"a - ( b - ( c - d ) )", "-(a, -(b, -(c, d)))", ""},
        {"a > b + 1", ">(a, +(b, 1))", ""},
        {"", "invalid", "The expression is empty."},
        {"( )", "invalid", "The expression is empty."},
        {"a + b )", "invalid expression", "A closing bracket has no opening bracket."},
        {") a", "invalid expression", "A closing bracket has no opening bracket."},
        {"( a + b", "invalid expression", "An opening bracket is not closed."},
        {"+ a", "invalid expression", "An operator lacks an operand."},
        {"a *", "invalid expression", "An operator lacks an operand."},
        {"a b", "invalid expression", "Two operands follow each other without an operator."},
    };
    for (const auto& c : cases) {
        const auto result = ExpressionParser::Parse(Tokens(QString::fromLatin1(c.text)));
        EXPECT_EQ(Prefix(result.tree), QString::fromUtf8(c.tree)) << c.text;
        EXPECT_EQ(result.error, QString::fromUtf8(c.error)) << c.text;
    }
}

TEST(ExpressionParser, EveryBracketingOfUpToFiveOperandsSurvivesRowsAndRecords) {
    int checked = 0;
    for (int count = 1; count <= 5; ++count) {
        for (const auto& tree : AllTrees(0, count)) {
            const ParameterCondition record = ExpressionConverter::XMLFromTree(tree, catalogue);
            // A condition written alone has the root name ParameterCondition, but inside
            // Conditions the reader expects Cond. The replacement renames opening and closing tags
            // alike, and the wrapper supplies the event around them.
            const auto reread = ExpressionConverter::TreeFromXML(
                eventsxml::ReadEvent(u"<GameEvent><DiseaseCondition><Conditions>"_qs +
                                     eventsxml::WriteCondition(record).replace(u"ParameterCondition"_qs, u"Cond"_qs) +
                                     u"</Conditions></DiseaseCondition></GameEvent>"_qs)
                    .diseaseCondition->parameterConditions->front(),
                catalogue);
            // The conversion can come back without a tree, so this is asserted before the result
            // is dereferenced.
            ASSERT_TRUE(reread) << Prefix(tree).toStdString();
            ExpressionRows rows;
            rows.SetSyntaxTree(*reread);
            // Each operand takes one row; operators and brackets add none.
            ASSERT_EQ(rows.Count(), static_cast<std::size_t>(count));
            const EventNode edited = rows.SyntaxTree();
            ASSERT_TRUE(edited.SameShape(tree))
                << Prefix(tree).toStdString() << " came back as " << Prefix(edited).toStdString();
            // The rows turn to advanced mode exactly when the tree cannot be written without
            // brackets: (a + b) * c needs it, a + b * c does not.
            EXPECT_EQ(rows.Advanced(), ExpressionParser::NeedsBrackets(tree));
            EXPECT_EQ(eventsxml::WriteCondition(ExpressionConverter::XMLFromTree(edited, catalogue)),
                      eventsxml::WriteCondition(record));
            ++checked;
        }
    }
    // The count proves that the generator skipped nothing. With T(1) = 1 and four operators, T(n)
    // is 4 times the sum of T(l) * T(n - l): T(4) = 4 * (32 + 16 + 32) = 320.
    EXPECT_EQ(checked, 1 + 4 + 32 + 320 + 3584);
}

TEST(ExpressionParser, OperatorsOverMoreThanTwoOperandsFoldToTheLeft) {
    const EventNode sum = Op(u"+"_qs, {Leaf(0), Leaf(1), Leaf(2), Leaf(3)});
    ExpressionRows rows;
    rows.SetSyntaxTree(sum);
    EXPECT_EQ(rows.Count(), 4u);
    // Four operands under one "+" come back as nested pairs, since rows hold one operator between
    // neighbours.
    EXPECT_EQ(Prefix(rows.SyntaxTree()), u"+(+(+(dnaPoints, 1), random), dnaPoints)");
    EXPECT_FALSE(rows.Advanced());
    // A difference of three must keep its order: (a - b) - c, which needs no brackets either.
    rows.SetSyntaxTree(Op(u"-"_qs, {Leaf(1), Leaf(4), Leaf(7)}));
    EXPECT_EQ(Prefix(rows.SyntaxTree()), u"-(-(1, 4), 7)");
}

TEST(ExpressionRows, OpensInAdvancedModeWhenTheTreeNeedsItsBrackets) {
    const EventNode tree = ExpressionParser::Parse(Tokens(u"( a + b ) * ( c + d )"_qs)).tree;
    ExpressionRows rows;
    rows.SetSyntaxTree(tree);
    EXPECT_TRUE(rows.Advanced());
    EXPECT_EQ(Brackets(rows), (QStringList{u"("_qs, u")"_qs, u"("_qs, u")"_qs}));
    EXPECT_TRUE(rows.SyntaxTree().SameShape(tree));
    // Basic mode reads the same rows without their brackets.
    rows.SetAdvanced(false);
    // Without brackets the rows read a + b * c + d, so the product now takes b and c.
    EXPECT_EQ(Prefix(rows.SyntaxTree()), u"+(+(a, *(b, c)), d)");

    // Loading another tree chooses the mode anew.
    rows.SetSyntaxTree(ExpressionParser::Parse(Tokens(u"a + b * c"_qs)).tree);
    EXPECT_FALSE(rows.Advanced());
}

TEST(ExpressionRows, BracketCorrectionKeepsTheirPairsWhereverTheAuthorPutsThem) {
    ExpressionRows rows;
    int notified = 0;
    const Subscription subscription = rows.Changed.Add([&] { ++notified; });
    // The editor starts with one row, so three additions make four, and four rows hold two pairs
    // of brackets.
    for (int i = 0; i < 3; ++i)
        rows.AddRow();
    // An appended row joins the expression as it stood: ((a + b + c) + d).
    EXPECT_EQ(Brackets(rows), (QStringList{u"(("_qs, u""_qs, u")"_qs, u")"_qs}));
    // Both pairs can only open on the first row here, so 2 is the sole choice.
    EXPECT_EQ(rows.OpenChoices(0), (std::vector<int>{2}));
    // The bracket taken from the third row moves to the last one, which keeps two closing brackets
    // for the two opening ones.
    rows.SetClose(2, 0);
    EXPECT_EQ(Brackets(rows), (QStringList{u"(("_qs, u""_qs, u""_qs, u"))"_qs}));
    EXPECT_EQ(rows.CloseChoices(1), (std::vector<int>{0, 1}));

    // An opening bracket on the third row comes from the first.
    rows.SetOpen(2, 1);
    EXPECT_EQ(Brackets(rows), (QStringList{u"("_qs, u""_qs, u"("_qs, u"))"_qs}));
    // A closing bracket on the second row comes from the last.
    rows.SetClose(1, 1);
    EXPECT_EQ(Brackets(rows), (QStringList{u"("_qs, u")"_qs, u"("_qs, u")"_qs}));
    // Giving that row an opening bracket instead returns its closing one to the last row.
    rows.SetOpen(1, 1);
    EXPECT_EQ(Brackets(rows), (QStringList{u""_qs, u"("_qs, u"("_qs, u"))"_qs}));
    EXPECT_TRUE(ExpressionParser::Parse(rows.Rows(), true).Ok());

    // Three rows keep one pair; two rows none.
    rows.DeleteRow(0);
    EXPECT_EQ(Brackets(rows), (QStringList{u"("_qs, u""_qs, u")"_qs}));
    rows.DeleteRow(0);
    EXPECT_EQ(Brackets(rows), (QStringList{u""_qs, u""_qs}));
    // Two rows are left here. The first deletion leaves one, and the second empties that row
    // instead of removing it.
    rows.DeleteRow(0);
    rows.DeleteRow(0);
    EXPECT_EQ(rows.Count(), 1u);
    EXPECT_TRUE(rows.Rows().front().operand.IsNull());
    EXPECT_FALSE(rows.MoveRowUp(0));
    // Eleven edits came before: three additions, four bracket changes and four deletions. The
    // check is a lower bound, so it does not fix how many notifications one edit raises.
    EXPECT_GT(notified, 8);
}

TEST(ExpressionRows, RowsMoveTheirOperandsAndStopAtTheRowLimit) {
    ExpressionRows rows(3);
    // Three operands fill the limit of three rows given to the constructor.
    rows.SetSyntaxTree(ExpressionParser::Parse(Tokens(u"a - 1 * b"_qs)).tree);
    EXPECT_FALSE(rows.CanAddRow());
    EXPECT_FALSE(rows.AddRow());
    EXPECT_TRUE(rows.MoveRowDown(0));
    // Only the operands change places; the operators keep their positions. So a - 1 * b becomes 1
    // - a * b.
    EXPECT_EQ(Prefix(rows.SyntaxTree()), u"-(1, *(a, b))");
    EXPECT_FALSE(rows.MoveRowDown(2));

    // The leftmost operand decides whether the overlay switches to the editor for names and flags.
    rows.SetOperand(0, ExpressionConverter::VariableTree(u"diseaseType"_qs, EReflectionTarget::DISEASE));
    EXPECT_TRUE(rows.NonNumericVariable(catalogue));
    rows.SetOperand(0, ExpressionConverter::VariableTree(u"dnaPoints"_qs, EReflectionTarget::DISEASE));
    EXPECT_FALSE(rows.NonNumericVariable(catalogue));
}

TEST(ExpressionParser, SaysWhatKeepsAnExpressionFromBeingApplied) {
    const std::pair<EventNode, bool> cases[] = {
        {ExpressionParser::Parse(Tokens(u"a + 2"_qs)).tree, true},
        {ExpressionConverter::RandomTree(u"0.5"_qs, u"2"_qs), true},
        {Op(u"+"_qs, {Leaf(0), EventNode::Null()}), false},
        {ExpressionConverter::BlankLiteral(), false},
        {ExpressionConverter::LiteralTree(u"nan"_qs), false},
        {ExpressionConverter::RandomTree(u"low"_qs, u"2"_qs), false},
        // The game's reading is exact to 15 digits after the separator; a 16th makes 1 read as 5333562.5.
        {ExpressionConverter::LiteralTree(u"0,000000000000001"_qs), true},
        {ExpressionConverter::LiteralTree(u"1.0000000000000000"_qs), false},
        {ExpressionConverter::RandomTree(u"0"_qs, u"1.0000000000000000"_qs), false},
        // A range holds its bounds as floats; the file would get 16777216 and 0.12345679.
        {ExpressionConverter::RandomTree(u"0.1"_qs, u"16777216"_qs), true},
        {ExpressionConverter::RandomTree(u"0"_qs, u"16777217"_qs), false},
        {ExpressionConverter::RandomTree(u"0.123456789"_qs, u"1"_qs), false},
        {ExpressionParser::Parse(Tokens(u"a +"_qs)).tree, false},
        {ExpressionParser::Parse(Tokens(u""_qs)).tree, false},
    };
    // Incomplete returns the reason as text, and an empty text means that the expression can be
    // applied.
    for (const auto& [tree, complete] : cases)
        EXPECT_EQ(ExpressionParser::Incomplete(tree).isEmpty(), complete) << tree.ToString().toStdString();
    // A name is complete where names are compared.
    EXPECT_TRUE(ExpressionParser::Incomplete(ExpressionConverter::LiteralTree(u"VIRUS"_qs), false).isEmpty());
}
