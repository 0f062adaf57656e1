/*
 * Checks EventNode on small hand-built trees: its summary text, validity and simplicity, name
 * lookup, structure dump and operator precedence. V makes a literal leaf and Op an operator over
 * its operands, so a case reads like the formula it stands for. The tests share one constant
 * catalogue, which Summary takes as an argument.
 */
#include "event_editor/syntax/EventNode.h"
#include "event_editor/syntax/AuthoredEvents.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
const AuthoredCatalogue catalogue;

EventNode V(const char* name) {
    return EventNode(u"literal"_qs, QString::fromLatin1(name));
}

EventNode Op(const char* symbol, std::vector<EventNode> operands) {
    return EventNode(u"operator"_qs, QString::fromUtf8(symbol), std::move(operands));
}
} // namespace

TEST(EventNode, SummaryBracketsWhatWouldOtherwiseReadDifferently) {
    // "or" binds tighter than "and" here: and(or(x, y), z) needs no brackets, while or(and(x, y),
    // z) does. On the right of "-" or "/", an operator of equal rank keeps its brackets, because a
    // - (b - c) differs from a - b - c.
    const std::pair<EventNode, const char*> cases[] = {
        {Op("*", {Op("+", {V("a"), V("b")}), V("c")}), "(a + b) * c"},
        {Op("+", {V("a"), Op("*", {V("b"), V("c")})}), "a + b * c"},
        {Op("-", {Op("-", {V("a"), V("b")}), V("c")}), "a - b - c"},
        {Op("-", {V("a"), Op("-", {V("b"), V("c")})}), "a - (b - c)"},
        {Op("-", {V("a"), Op("+", {V("b"), V("c")})}), "a - (b + c)"},
        {Op("/", {V("a"), Op("*", {V("b"), V("c")})}), "a / (b * c)"},
        {Op("+", {V("a"), Op("-", {V("b"), V("c")})}), "a + b - c"},
        {Op("and", {Op("or", {V("x"), V("y")}), V("z")}), "x or y and z"},
        {Op("or", {Op("and", {V("x"), V("y")}), V("z")}), "(x and y) or z"},
        {Op("+", {V("a"), Op("min", {V("b"), V("c")})}), "a + b min c"},
        {Op("=", {EventNode(u"variable"_qs, u"dnaPoints"_qs, {}, u"DISEASE"_qs), EventNode::Null()}),
         "DNA points = Empty"},
        {EventNode(u"function"_qs, u"random"_qs, {V("0"), V("1")}), "random(0, 1)"},
        {Op("+", {}), ""},
    };
    for (const auto& [tree, text] : cases)
        EXPECT_EQ(tree.Summary(true, catalogue), QString::fromUtf8(text));
    // With false as the first argument the outermost operator is bracketed too.
    EXPECT_EQ(Op("=", {V("1"), V("2")}).Summary(false, catalogue), u"(1 = 2)");
}

TEST(EventNode, ValidityAndSimplicityLookThroughTheWholeTree) {
    const EventNode variable(u"variable"_qs, u"dnaPoints"_qs, {}, u"DISEASE"_qs);
    EXPECT_FALSE(Op("=", {variable, EventNode::Null()}).Valid());
    EXPECT_TRUE(Op("=", {variable, V("1")}).Valid());
    // An error node counts as valid; it is the null operand above that makes a tree invalid.
    EXPECT_TRUE(EventNode(u"error"_qs, u"invalid expression"_qs).Valid());

    // An "or" over one operand chooses nothing, so it leaves the tree simple; a second operand
    // ends that.
    const EventNode single(u"operator"_qs, u"or"_qs, {V("a")});
    EXPECT_TRUE(Op("and", {single, single}).Simple());
    EXPECT_FALSE(Op("and", {single, Op("or", {V("a"), V("b")})}).Simple());
    EXPECT_FALSE(EventNode(u"conditional"_qs, u"if"_qs).Simple());
    EXPECT_TRUE(EventNode(u"conditional"_qs, u"elseif"_qs, {single}).Simple());
}

TEST(EventNode, FindAndStructure) {
    EventNode tree(u"class"_qs, u"event"_qs,
                   {EventNode(u"operator"_qs, u"and"_qs, {}, u"global"_qs),
                    EventNode(u"operator"_qs, u"and"_qs, {EventNode(u"null"_qs, {}, {}, u"global"_qs)}, u"local"_qs)},
                   u"outer"_qs);
    // Lookup ignores case. Two nodes are named global, and the first child is found before the one
    // nested under local.
    EXPECT_EQ(tree.Find(u"GLOBAL"), &tree.Children[0]);
    EXPECT_EQ(tree.Find(u"outer"), &tree);
    EXPECT_EQ(tree.Find(u"missing"), nullptr);
    // The expectation must come before the lookup that passes true, since that one logs its
    // failure.
    testenv::ExpectWarning(u"Failed to find missing in the SyntaxTree."_qs);
    EXPECT_EQ(tree.Find(u"missing", true), nullptr);
    EXPECT_EQ(tree.Structure(), u"outer: class (event)\n    global: operator (and)\n    local: operator (and)\n"
                                u"        global: null");
    EXPECT_EQ(EventNode(u"do"_qs).Structure(1), u"    do");
    EXPECT_TRUE(EventNode::Precedence(u"*"_qs, u"+"_qs));
    // Precedence is strict: operators of equal rank, such as "+" and "-", give false.
    EXPECT_FALSE(EventNode::Precedence(u"+"_qs, u"-"_qs));
    EXPECT_FALSE(EventNode::Precedence(u"min"_qs, u"+"_qs));
}
