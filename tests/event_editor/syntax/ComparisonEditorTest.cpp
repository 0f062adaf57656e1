/*
 * Puts hand-built syntax trees into a ComparisonEditor, reads back its mode, comparators, messages
 * and tree, and then changes it through its setters and through the operands of its left and right
 * sides. A local catalogue supplies variables that take names or countries beside the authored
 * ones. Several tests keep one editor through all their steps, so a step may depend on the state
 * left by the one before it. The last test takes a TriggerList through the same path, from a tree
 * to lists of ids and back to a stored condition.
 */
#include "event_editor/syntax/ComparisonEditor.h"
#include "event_editor/syntax/AuthoredEvents.h"
#include "event_editor/syntax/ConditionConverter.h"
#include "event_editor/syntax/ExpressionConverter.h"
#include "event_editor/syntax/TriggerList.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
// The authored catalogue with a list variable and a country variable besides.
class Catalogue : public AuthoredCatalogue {
public:
    // These two names are matched before the base class is asked and without looking at target, so
    // diseaseType is found even when a country variable is asked for.
    std::optional<EventVariableInfo> FindVariable(const QString& name, const QString& target) const override {
        if (name == u"diseaseType") {
            EventVariableInfo info = CatalogueEntry(EReflectionTarget::DISEASE, false, "type");
            // Having options puts the editor in NonNumeric mode, and a value outside the list
            // leaves the comparison incomplete: VIRUS is accepted, PRION is not.
            info.options = {u"VIRUS"_qs, u"FUNGUS"_qs};
            return info;
        }
        if (name == u"targetCountry") {
            EventVariableInfo info = CatalogueEntry(EReflectionTarget::DISEASE, false, "target");
            info.country = true;
            return info;
        }
        return AuthoredCatalogue::FindVariable(name, target);
    }
};
const Catalogue catalogue;

EventNode Variable(const char* name, EReflectionTarget target = EReflectionTarget::DISEASE) {
    return ExpressionConverter::VariableTree(QString::fromLatin1(name), target);
}

// Takes text, not a number, so that a test can tell spellings such as "3" and "3.0" apart.
EventNode Literal(const char* text) {
    return ExpressionConverter::LiteralTree(QString::fromUtf8(text));
}
} // namespace

TEST(ComparisonEditor, ConditionsOpenInTheModeOfTheirLeftSideAndComeBackTheSame) {
    ComparisonEditor editor(ComparisonEditor::Purpose::Condition, catalogue);
    const EventNode numeric(u"operator"_qs, u"≥"_qs, {Variable("dnaPoints"), Literal("3")});
    editor.SetSyntaxTree(numeric);
    EXPECT_EQ(editor.GetMode(), ComparisonEditor::Mode::Expression);
    EXPECT_TRUE(editor.SyntaxTree().SameShape(numeric));
    EXPECT_TRUE(editor.Incomplete().isEmpty());

    const EventNode flag(u"operator"_qs, u"≠"_qs, {Variable("wealthy", EReflectionTarget::COUNTRY), Literal("True")});
    editor.SetSyntaxTree(flag);
    EXPECT_EQ(editor.GetMode(), ComparisonEditor::Mode::NonNumeric);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(editor.Comparators(), (QStringList{u"="_qs, u"≠"_qs}));
    EXPECT_TRUE(editor.SyntaxTree().SameShape(flag));
    EXPECT_FALSE(editor.SetComparator(u"<"_qs));

    // A stored "<" on a name stays on offer for that tree, and reads back as it was.
    const EventNode less(u"operator"_qs, u"<"_qs, {Variable("diseaseType"), Literal("FUNGUS")});
    // The sign that SetComparator has just refused is accepted here because it arrives with the
    // tree.
    editor.SetSyntaxTree(less);
    EXPECT_TRUE(editor.SyntaxTree().SameShape(less));
    EXPECT_TRUE(editor.Incomplete().isEmpty());

    // A country variable's value is a country node.
    editor.SetVariable(Variable("targetCountry"));
    // The value's node type follows the variable, so the variable is set first; elsewhere the same
    // call makes a literal.
    editor.SetValue(u"france"_qs);
    EXPECT_TRUE(editor.SyntaxTree().Children[1].Is(u"country", u"france"));
}

TEST(ComparisonEditor, OnlyTheLeftmostOperandSwitchesToNamesAndFlags) {
    ComparisonEditor editor(ComparisonEditor::Purpose::Condition, catalogue);
    editor.SetSyntaxTree(ConditionConverter::BlankComparison());
    EXPECT_FALSE(editor.Incomplete().isEmpty());
    // ">" is not offered for names, so this choice shows below that switching to NonNumeric falls
    // back to "=".
    editor.SetComparator(u">"_qs);
    // A name picked on the right side changes nothing of the comparison's shape.
    editor.right.SetOperand(0, Variable("diseaseType"));
    EXPECT_EQ(editor.GetMode(), ComparisonEditor::Mode::Expression);

    // Operand 0 of the left side alone decides the mode; the same variable on the right has just
    // left it at Expression.
    editor.left.SetOperand(0, Variable("diseaseType"));
    EXPECT_EQ(editor.GetMode(), ComparisonEditor::Mode::NonNumeric);
    EXPECT_EQ(editor.Comparator(), u"=");
    EXPECT_EQ(editor.Incomplete(), u"Choose a value.");
    editor.SetValue(u"PRION"_qs);
    EXPECT_EQ(editor.Incomplete(), u"Choose one of the listed values.");
    editor.SetValue(u"VIRUS"_qs);
    EXPECT_TRUE(editor.Incomplete().isEmpty());

    // Picking a number variable there makes it the left expression again.
    editor.SetVariable(Variable("infectiousness"));
    EXPECT_EQ(editor.GetMode(), ComparisonEditor::Mode::Expression);
    EXPECT_TRUE(editor.left.SyntaxTree().SameShape(Variable("infectiousness")));
    // VIRUS, chosen in the other mode, does not carry over as the right operand, so the comparison
    // is incomplete again.
    EXPECT_EQ(editor.Incomplete(), u"An operand is not chosen yet.");
}

TEST(ComparisonEditor, AssignmentsNeedATargetAndSetNamesWithEqualsOnly) {
    ComparisonEditor editor(ComparisonEditor::Purpose::Assignment, catalogue);
    // A null tree opens an assignment without a target, and the missing target is the message
    // given.
    editor.SetSyntaxTree(EventNode::Null());
    EXPECT_EQ(editor.Incomplete(), u"Choose the variable to set.");

    const EventNode plus(u"operator"_qs, u"+="_qs,
                         {Variable("dnaPoints"), EventNode(u"operator"_qs, u"*"_qs, {Literal("2"), Literal("3")})});
    editor.SetSyntaxTree(plus);
    EXPECT_EQ(editor.Comparator(), u"+=");
    EXPECT_TRUE(editor.SyntaxTree().SameShape(plus));
    EXPECT_TRUE(editor.Incomplete().isEmpty());
    // Operand 1 is the 3 of "2 * 3". A literal that is no number gets its own message, distinct
    // from that for an operand not yet chosen.
    editor.right.SetOperand(1, Literal("not set"));
    EXPECT_EQ(editor.Incomplete(), u"A value is not a number.");

    // A flag cannot be added to, so "+=" gives way to "=". Conditions also offer "≠" for flags,
    // but assignments do not.
    editor.SetVariable(Variable("wealthy", EReflectionTarget::COUNTRY));
    EXPECT_EQ(editor.GetMode(), ComparisonEditor::Mode::NonNumeric);
    EXPECT_EQ(editor.Comparators(), QStringList{u"="_qs});
    EXPECT_EQ(editor.Comparator(), u"=");
    editor.SetValue(u"maybe"_qs);
    EXPECT_EQ(editor.Incomplete(), u"Choose True or False.");
    editor.SetValue(u"False"_qs);
    EXPECT_TRUE(editor.Incomplete().isEmpty());
    EXPECT_EQ(editor.SyntaxTree().Summary(true, catalogue), u"wealthy = False");
}

// The game rounds what it sets on a whole number, reads "1,000" as 1 and cannot set one beyond an int.
TEST(ComparisonEditor, AWholeNumberTargetRefusesTheLiteralsTheGameWouldReadOtherwise) {
    // An empty reason means that the tree must count as complete.
    struct Case {
        const char* target;
        const char* op;
        EventNode value;
        const char* reason;
    };
    const char* whole = "The variable holds whole numbers.";
    const char* large = "The number is too large for the variable.";
    // The check goes by spelling as well as value: "3.0" is refused although it equals 3. The
    // range is that of a 32-bit int, so -2147483648 passes, while -2147483649 and 3000000000,
    // which is above 2147483647, do not. It applies to the literal, not to the result of the
    // operator, which is why "*=" and "-=" follow the same limits.
    const Case cases[] = {
        {"dnaPoints", "=", Literal("3"), ""},
        {"dnaPoints", "+=", Literal("2.5"), whole},
        {"dnaPoints", "=", Literal("3.0"), whole},
        {"dnaPoints", "=", Literal("1,000"), whole},
        {"dnaPoints", "=", Literal("3000000000"), large},
        {"dnaPoints", "*=", Literal("-2147483649"), large},
        {"dnaPoints", "-=", Literal("-2147483648"), ""},
        // A computed value is the author's arithmetic; a number that is not whole takes a fraction.
        {"dnaPoints", "=", EventNode(u"operator"_qs, u"*"_qs, {Literal("2.5"), Variable("dnaPoints")}), ""},
        {"infectiousness", "=", Literal("2.5"), ""},
    };
    // One editor serves all rows, so this also checks that no message from one tree lingers after
    // the next is set.
    ComparisonEditor editor(ComparisonEditor::Purpose::Assignment, catalogue);
    for (const auto& c : cases) {
        const EventNode tree(u"operator"_qs, QString::fromUtf8(c.op), {Variable(c.target), c.value});
        editor.SetSyntaxTree(tree);
        EXPECT_EQ(editor.Incomplete(), QString::fromUtf8(c.reason)) << tree.ToString().toStdString();
    }
}

// A complete tree that the game reads otherwise than it looks gets a word: a range from its larger bound always gives
// that bound, and a single-precision variable never equals a literal it cannot hold exactly.
TEST(ComparisonEditor, CautionsOnRangesFromTheLargerBoundAndInexactEqualities) {
    struct Case {
        ComparisonEditor::Purpose purpose;
        EventNode tree;
        const char* caution;
    };
    using P = ComparisonEditor::Purpose;
    const char* reversed = "A random range starts at its larger number.";
    const char* inexact = "The variable may never equal this number exactly.";
    const auto compare = [](const char* op, EventNode a, EventNode b) {
        return EventNode(u"operator"_qs, QString::fromUtf8(op), {std::move(a), std::move(b)});
    };
    // The bounds keep the order in which they are passed, so range("5", "1") really starts at the
    // larger one.
    const auto range = [](const char* low, const char* high) {
        return ExpressionConverter::RandomTree(QString::fromUtf8(low), QString::fromUtf8(high));
    };
    // 0.5 is a power of two and exact in single precision; 0.1 and 0.3 are not. The caution needs
    // an equality sign in a condition, on whichever side the literal stands: "≥" with 0.1 gets
    // none, nor does an assignment, where "=" sets the value. A whole-number variable such as
    // dnaPoints gets none either.
    const Case cases[] = {
        {P::Condition, compare("=", Variable("infectiousness"), Literal("0.1")), inexact},
        {P::Condition, compare("≠", Literal("0.3"), Variable("infectiousness")), inexact},
        {P::Condition, compare("=", Variable("infectiousness"), Literal("0.5")), ""},
        {P::Condition, compare("≥", Variable("infectiousness"), Literal("0.1")), ""},
        {P::Condition, compare("=", Variable("dnaPoints"), Literal("0.1")), ""},
        {P::Condition, compare(">", Variable("dnaPoints"), range("5", "1")), reversed},
        {P::Condition, compare(">", Variable("dnaPoints"), range("1", "5")), ""},
        {P::Assignment, compare("+=", Variable("dnaPoints"), range("10", "-10")), reversed},
        {P::Assignment, compare("=", Variable("infectiousness"), Literal("0.1")), ""},
    };
    for (const auto& c : cases) {
        // The purpose is given at construction, so each row needs its own editor.
        ComparisonEditor editor(c.purpose, catalogue);
        editor.SetSyntaxTree(c.tree);
        // Cautions are meant for complete trees, so a row that is incomplete stops the test here.
        ASSERT_TRUE(editor.Incomplete().isEmpty()) << c.tree.ToString().toStdString();
        EXPECT_EQ(editor.Caution(), QString::fromUtf8(c.caution)) << c.tree.ToString().toStdString();
    }
}

TEST(TriggerList, IdsThatNameNothingStayListedAndCanBeDeselected) {
    EventNode tree = ConditionConverter::BlankTriggers(u"event"_qs);
    // Child 0 holds the triggered ids and child 1 the untriggered ones, matching Ids(true) and
    // Ids(false).
    tree.Children[0].Children = {EventNode(u"event"_qs, u"Beta wave"_qs), EventNode(u"event"_qs, u"Renamed"_qs)};
    tree.Children[1].Children = {EventNode(u"event"_qs, u"Gamma"_qs)};
    TriggerList list(tree);
    const QStringList known{u"Alpha outbreak"_qs, u"Beta wave"_qs, u"Gamma"_qs};
    // "Renamed" is not among the known ids and is added after them; without that row the author
    // could not deselect it.
    EXPECT_EQ(list.PickerIds(known, true), known + QStringList{u"Renamed"_qs});
    // The lookup returns an empty title for "Renamed", and the id itself is shown instead.
    EXPECT_EQ(list.Titles(true, [](const QString& id) { return id == u"Beta wave" ? u"The wave"_qs : QString(); }),
              u"The wave, Renamed");

    // The id is already in the triggered list, so toggling it there removes it.
    list.Toggle(u"Renamed"_qs, true);
    // An id moves between the lists rather than standing in both.
    list.Toggle(u"Gamma"_qs, true);
    EXPECT_EQ(list.Ids(true), (QStringList{u"Beta wave"_qs, u"Gamma"_qs}));
    EXPECT_TRUE(list.Ids(false).isEmpty());
    // The second call undoes the first, leaving the untriggered list empty.
    list.Toggle(u"Alpha outbreak"_qs, false);
    list.Toggle(u"Alpha outbreak"_qs, false);
    EXPECT_TRUE(list.Ids(false).isEmpty());

    const ParameterCondition written = ConditionConverter::TriggersFromTree(list.SyntaxTree());
    ASSERT_EQ(written.parameterConditions->size(), 2u);
    // Gamma comes last because it was added after Beta wave, and its flag is now true although it
    // began in the untriggered list.
    EXPECT_EQ(written.parameterConditions->back().eventTrigger()->eventID, u"Gamma");
    EXPECT_TRUE(written.parameterConditions->back().eventTrigger()->triggered);
    EXPECT_EQ(TriggerList(list.SyntaxTree()).Ids(true), list.Ids(true));
}
