/*
 * Checks the conversion between stored events and the editor's syntax trees, mainly on one
 * authored XML sample. The usual path reads the XML, makes a tree from an event, edits it, writes
 * it back into the same event and compares the resulting text or fields. Nodes can remember the
 * record they came from in Source, so some tests check that details the tree does not show
 * survive, and another clears those records to see that the visible content is enough. The last
 * tests build trees by hand, both well-formed and malformed.
 */
#include "event_editor/syntax/AuthoredEvents.h"
#include "event_editor/syntax/ConditionConverter.h"
#include "event_editor/syntax/EffectConverter.h"
#include "event_editor/syntax/EventConverter.h"
#include "event_editor/syntax/ExpressionConverter.h"
#include "event_editor/syntax/OutcomeConverter.h"
#include "events/EventsXml.h"
#include "shell/text/CLocalisationManager.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
const AuthoredCatalogue catalogue;

// Parses the sample again on each call, so a test can change its copy without affecting another.
AllEvents Authored() {
    return eventsxml::Read(QString::fromUtf8(authoredEventsXml));
}

// The index is not checked and must be below the number of authored events. The event is copied
// out before the temporary document is destroyed.
GameEvent AuthoredEvent(int index) {
    return (*Authored().gameEvents)[static_cast<std::size_t>(index)];
}

// Gives one text per direct child, which for a condition list means one per group, with its
// alternatives joined by "or".
QStringList Summaries(const EventNode& list) {
    QStringList texts;
    for (const auto& child : list.Children)
        texts << child.Summary(true, catalogue);
    return texts;
}

// The first node, depth-first, that matches.
EventNode* FindNode(EventNode& node, const std::function<bool(const EventNode&)>& match) {
    // A node is tested before its children. The pointer leads into the tree itself, so adding or
    // erasing siblings can invalidate it.
    if (match(node))
        return &node;
    for (auto& child : node.Children)
        if (auto* found = FindNode(child, match))
            return found;
    return nullptr;
}

// Returns the first hit only, or null, and the callers dereference it unchecked. Where the same
// text occurs earlier in the tree, they start from a subtree instead: "3" already stands in a
// condition, so the effect's 3 is looked for under "outcomes".
EventNode* FindLiteral(EventNode& node, const QString& data) {
    return FindNode(node, [&](const EventNode& n) { return n.Is(u"literal", data); });
}

// Drops every remembered record except those of preserved nodes, as if the author had built the tree.
void Forget(EventNode& node) {
    // A preserved node shows only a description, so its record is the one thing it can be written
    // from.
    if (!node.IsPreserved())
        node.Source.reset();
    for (auto& child : node.Children)
        Forget(child);
}

// Lines are compared by position, not matched up as a diff would. One inserted or removed line
// would make the lines after it count as changed too, so a result of a single line also shows that
// the others kept their places.
QStringList ChangedLines(const QByteArray& before, const QByteArray& after) {
    const QStringList a = QString::fromUtf8(before).split(u'\n');
    const QStringList b = QString::fromUtf8(after).split(u'\n');
    QStringList changed;
    // Runs to the longer text; value(i) gives an empty string past the end of the shorter one, so
    // surplus lines with text are reported.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            changed << b.value(i).trimmed();
    return changed;
}

// The edited tree goes back into the event it was made from, and the whole document is written, so
// the result can be compared with the original line by line.
QByteArray WrittenWith(const std::function<void(EventNode&)>& edit) {
    AllEvents events = Authored();
    GameEvent& event = events.gameEvents->front();
    EventNode tree = EventConverter::TreeFromEvent(event, catalogue);
    edit(tree);
    EventConverter::WriteTree(tree, event, catalogue);
    return eventsxml::Write(events);
}
} // namespace

TEST(EventConverter, OpeningAndSavingEveryEventGivesTheSameBytes) {
    const QByteArray original(authoredEventsXml);
    AllEvents events = Authored();
    // The writer must reproduce the sample without any tree involved; otherwise a difference at
    // the end could not be put down to the converters.
    ASSERT_EQ(eventsxml::Write(events), original);
    for (auto& event : *events.gameEvents) {
        const EventNode tree = EventConverter::TreeFromEvent(event, catalogue);
        EventConverter::WriteTree(tree, event, catalogue);
    }
    EXPECT_EQ(eventsxml::Write(events), original);
}

TEST(EventConverter, TreesShowWhatTheyCanAndKeepTheRestAsRows) {
    // The expected summaries are English texts, so the language is set before any of them is made.
    CLocalisationManager::Initialise();
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
    const EventNode tree = EventConverter::TreeFromEvent(AuthoredEvent(0), catalogue);
    EXPECT_EQ(Summaries(*tree.Find(u"global")),
              (QStringList{u"DNA points > 5"_qs,
                           u"type ≠ VIRUS or (DNA points + 3) * 2 ≥ infectiousness - (10 - random(1, 4)) or "
                           u"event: triggered(Beta wave) untriggered(Gamma)"_qs,
                           u"tech: triggered(cough) untriggered()"_qs,
                           u"DNA points is less than 3 (for every other disease, added up over every disease)"_qs,
                           u"not (Fired: Gamma)"_qs, u"mysteryValue < 4"_qs, u"random(0.0, 1.0) > 0.5"_qs,
                           u"type < FUNGUS"_qs}));
    // Groups 3 and 4, counted from 0, are the sum over other diseases and the "not". They keep a
    // readable text but are preserved, whereas the unknown mysteryValue in group 5 is an ordinary
    // comparison that can be edited.
    EXPECT_TRUE(tree.Find(u"global")->Children[3].Children[0].IsPreserved());
    EXPECT_TRUE(tree.Find(u"global")->Children[4].Children[0].IsPreserved());
    EXPECT_EQ(Summaries(*tree.Find(u"local")), QStringList{u"wealthy = True"_qs});

    const EventNode& chain = *tree.Find(u"outcomes");
    QStringList kinds;
    for (const auto& node : chain.Children)
        kinds << node.Type + u' ' + node.Data.value_or(QString());
    // The first "if" takes its following branches as children, so they are missing from this list,
    // while branches that the tree cannot show stand here as preserved rows of their own.
    EXPECT_EQ(kinds, (QStringList{u"conditional if"_qs, u"conditional always"_qs, u"preserved by chance, weight 2"_qs,
                                  u"preserved by chance, weight 5"_qs, u"preserved else"_qs, u"conditional if"_qs,
                                  u"preserved else if"_qs}));
    const EventNode& ifNode = chain.Children[0];
    EXPECT_EQ(Summaries(*ifNode.Find(u"effects")),
              (QStringList{u"DNA points += random(1, 5) * 2"_qs, u"type = FUNGUS"_qs, u"wealthy = False"_qs,
                           u"mysteryValue *= 3"_qs}));
    EXPECT_EQ(Summaries(*ifNode.Find(u"condition")->Find(u"global")), QStringList{u"infected % > 10"_qs});
    // In the stored event these two branches are separate outcomes at indexes 1 and 2; in the tree
    // they belong to the "if" before them.
    const EventNode& elses = *ifNode.Find(u"elses");
    ASSERT_EQ(elses.Children.size(), 2u);
    EXPECT_EQ(Summaries(*elses.Children[0].Find(u"effects")),
              (QStringList{u"Alpha spreads"_qs, u"DNA points -= 1"_qs}));
    EXPECT_EQ(
        Summaries(*chain.Children[1].Find(u"effects")),
        (QStringList{u"Set population to 10"_qs, u"Increase DNA points by 1 (for every disease)"_qs, u"Empty"_qs}));
    EXPECT_FALSE(tree.Simple());
}

TEST(EventConverter, WhatTheTreesShowSurvivesRecordsMadeAfresh) {
    for (int index = 0; index < 3; ++index) {
        GameEvent event = AuthoredEvent(index);
        EventNode tree = EventConverter::TreeFromEvent(event, catalogue);
        // Without records the writer can use only what the nodes show, apart from the preserved
        // ones.
        Forget(tree);
        // Writing into an empty event ensures that nothing is picked up from the old one.
        GameEvent fresh;
        EventConverter::WriteTree(tree, fresh, catalogue);
        // Going through text and back also catches anything that is lost when the XML is written
        // or read.
        const GameEvent reread = eventsxml::ReadEvent(QString::fromUtf8(eventsxml::WriteEvent(fresh)));
        const EventNode again = EventConverter::TreeFromEvent(reread, catalogue);
        EXPECT_TRUE(again.SameShape(tree)) << again.ToString().toStdString() << "\n----\n"
                                           << tree.ToString().toStdString();
    }
}

TEST(EventConverter, ChangingOneValueChangesOnlyItsLine) {
    const QByteArray original(authoredEventsXml);
    // The edit is applied to the first event's tree, and line is the one changed line expected,
    // without its indentation.
    struct Case {
        const char* name;
        std::function<void(EventNode&)> edit;
        QString line;
    };
    // Parts that were not edited keep their stored form: the float range is shown as 0.0 to 1.0,
    // yet changing its upper bound leaves Min="0". Parts that were edited take the form their new
    // value needs: 2.5 gets the float data type, and the flag typed as "true" is stored as 1. In
    // the row for the compared unknown variable, the path leads to group 5, its first alternative,
    // and then the right side.
    const std::vector<Case> cases{
        {"literal", [](EventNode& t) { FindLiteral(t, u"5"_qs)->Data = u"6"_qs; }, u"<LiteralVal Val=\"6\" />"_qs},
        {"typed literal", [](EventNode& t) { FindLiteral(t, u"2"_qs)->Data = u"2.5"_qs; },
         u"<LiteralVal DataType=\"float\" Val=\"2.5\" />"_qs},
        {"random bound", [](EventNode& t) { FindLiteral(t, u"4"_qs)->Data = u"6"_qs; },
         u"<RandomVal IsFloat=\"false\" Min=\"1\" Max=\"6\" />"_qs},
        {"float bound", [](EventNode& t) { FindLiteral(t, u"1.0"_qs)->Data = u"0.8"_qs; },
         u"<RandomVal IsFloat=\"true\" Min=\"0\" Max=\"0.8\" />"_qs},
        {"less than on a name", [](EventNode& t) { FindLiteral(t, u"FUNGUS"_qs)->Data = u"PRION"_qs; },
         u"<Cond Target=\"DISEASE\" Field=\"diseaseType\" Comp=\"LESS_THAN\" MapOp=\"SELF\" SumOp=\"SELF\" "
         u"Val=\"PRION\" />"_qs},
        {"unknown variable compared",
         [](EventNode& t) { t.Find(u"global")->Children[5].Children[0].Children[1].Data = u"5"_qs; },
         u"<Cond Field=\"mysteryValue\" Comp=\"LESS_THAN\" MapOp=\"SELF\" SumOp=\"SELF\" Val=\"5\" />"_qs},
        {"unknown variable", [](EventNode& t) { FindLiteral(*t.Find(u"outcomes"), u"3"_qs)->Data = u"7"_qs; },
         u"<Effect MapOp=\"SELF\" Target=\"DISEASE\" Field=\"mysteryValue\" Op=\"TIMES\" Val=\"7\" />"_qs},
        {"flag", [](EventNode& t) { FindLiteral(*t.Find(u"outcomes"), u"False"_qs)->Data = u"true"_qs; },
         u"<Effect MapOp=\"SELF\" Target=\"COUNTRY\" Field=\"wealthy\" Op=\"SET\" Val=\"1\" />"_qs},
        {"news text", [](EventNode& t) { FindLiteral(t, u"It is everywhere"_qs)->Data = u"Calm again"_qs; },
         u"<PopupMessage OnlyIfNotNoticed=\"false\">Calm again<useLocalisation>true</useLocalisation>"
         u"</PopupMessage>"_qs},
        {"news priority", [](EventNode& t) { t.Find(u"news.priority")->Data = u"7"_qs; },
         u"<NewsPriority>7</NewsPriority>"_qs},
    };
    // Each case starts from a newly read document, so the edits do not add up.
    for (const auto& c : cases)
        EXPECT_EQ(ChangedLines(original, WrittenWith(c.edit)), QStringList{c.line}) << c.name;
}

TEST(EventConverter, RowsThatTheTreesCannotShowMoveAndDeleteWithTheirRecords) {
    const QByteArray written = WrittenWith([](EventNode& tree) {
        auto& groups = tree.Find(u"global")->Children;
        // Both rows are preserved, and swapping the nodes takes their records along.
        std::swap(groups[3], groups[4]);
        // The swap touched only 3 and 4, so index 5 is still the group meant.
        groups.erase(groups.begin() + 5); // mysteryValue < 4
        auto& chain = tree.Find(u"outcomes")->Children;
        chain.erase(chain.begin() + 2); // the first weighted outcome
    });
    // Reads the whole document, then writes and rereads its first event alone, so both forms must
    // carry the changes.
    const GameEvent event = eventsxml::ReadEvent(
        QString::fromUtf8(eventsxml::WriteEvent(eventsxml::Read(QString::fromUtf8(written)).gameEvents->front())));
    const auto& groups = *event.diseaseCondition->parameterConditions;
    // Eight groups were shown before and one was erased. The swapped pair now reads NOT, then
    // ALL_OTHER, and the random comparison moves up from 6 to 5.
    ASSERT_EQ(groups.size(), 7u);
    EXPECT_EQ(groups[3].combinationOperation, ECombinationOp::NOT);
    EXPECT_EQ(groups[4].mapOperation, EMapOp::ALL_OTHER);
    EXPECT_EQ(groups[5].combinationOperation, ECombinationOp::GREATER_THAN);
    // What the list does not show stays with it.
    EXPECT_EQ(event.diseaseCondition->randomRoll, 10);
    EXPECT_EQ(event.diseaseCondition->techNotResearched, std::vector<QString>{u"sneeze"_qs});
    EXPECT_TRUE(event.countryCondition && event.countryCondition->parameterConditions->size() == 1);
    ASSERT_EQ(event.eventOutcomes->size(), 9u);
    // Indexes 0 to 2 are the first "if" with its branches and 3 is the "always", so the outcome of
    // weight 5 moves up to 4 once the one before it is gone.
    EXPECT_EQ((*event.eventOutcomes)[4].chance, 5);
    EXPECT_EQ((*event.eventOutcomes)[2].chance, 3);
    // Neither the chance nor the debug message of this branch is visible in the tree; they come
    // through with its record.
    EXPECT_EQ((*event.eventOutcomes)[2].debugMessage, u"else taken");
}

TEST(EventConverter, EditedOutcomesKeepWhatTheirBlocksDoNotShow) {
    GameEvent event = AuthoredEvent(0);
    EventNode tree = EventConverter::TreeFromEvent(event, catalogue);
    // Find returns the first match, which is the branch list of the first "if". The reference
    // stays good because only the lists inside this branch are changed below.
    EventNode& elseIf = tree.Find(u"elses")->Children[0];
    // The author changes the else-if's assignment and removes its news item.
    FindLiteral(elseIf, u"1"_qs)->Data = u"2"_qs;
    auto& effects = elseIf.Find(u"effects")->Children;
    // The news item is the first row of this branch, before the assignment.
    effects.erase(effects.begin());
    EventConverter::WriteTree(tree, event, catalogue);
    const EventOutcome& outcome = (*event.eventOutcomes)[1];
    EXPECT_EQ(outcome.logicalOp, ELogicalOp::ELSEIF);
    // Removing the news row clears the title, message, icon and news messages that it stands for.
    // The popup type and visibility checked next are not part of the row and stay.
    EXPECT_FALSE(outcome.popupTitle);
    EXPECT_FALSE(outcome.popupMessage);
    EXPECT_FALSE(outcome.popupIcon);
    EXPECT_TRUE(outcome.newsMessages->empty());
    EXPECT_EQ(outcome.popupType, PopupType::Warning);
    EXPECT_EQ(outcome.visibility, EEventNewsVisibility::Public);
    EXPECT_EQ(outcome.localCondition->parameterConditions->front().val, u"FUNGUS");
    EXPECT_EQ(outcome.localEffect->parameterEffects->front().parameters->front().literal()->val, u"2");

    // Changing the news keeps the later messages and priorities.
    EventOutcome withNews = (*AuthoredEvent(0).eventOutcomes)[1];
    // Works on the news part alone, with a fresh copy of the same else-if outcome.
    EventNode news = EffectConverter::TreeFromNews(withNews);
    news.Find(u"news.message")->Children[0].Data = u"Changed"_qs;
    news.Find(u"news.priority")->Data = u"9"_qs;
    EffectConverter::NewsIntoOutcome(news, withNews);
    EXPECT_EQ(withNews.newsMessages->size(), 2u);
    EXPECT_EQ(withNews.newsMessages->front().text, u"Changed");
    EXPECT_EQ(withNews.newsMessages->back().text, u"Second news");
    // Only the first priority is shown in the tree, so 9 replaces it and the 4 behind it stays.
    EXPECT_EQ(*withNews.newsPriorities, (std::vector<std::int32_t>{9, 4}));
    EXPECT_EQ(withNews.popupTitle->parameters->size(), 1u);
}

TEST(EventConverter, TreesThatTheEditorBuildsWriteThePartsShapes) {
    // A group of one alternative writes it directly, two write an OR; no group writes no condition.
    EventNode list(
        u"operator"_qs, u"and"_qs,
        {EventNode(u"operator"_qs, u"or"_qs, {ConditionConverter::RandomChance()}),
         EventNode(u"operator"_qs, u"or"_qs,
                   {ConditionConverter::BlankTriggers(u"event"_qs), ConditionConverter::BlankComparison()})});
    // The path is the second group, its trigger alternative, and then the list of triggered ids.
    // It must be filled before the conversion below, which reads the tree as it is then.
    list.Children[1].Children[0].Children[0].Children.emplace_back(u"event"_qs, u"Beta wave"_qs);
    const auto written = ConditionConverter::GlobalFromTree(list, catalogue);
    ASSERT_TRUE(written);
    const auto& groups = *written->parameterConditions;
    // The single alternative becomes the group itself, so its comparison stands where the second
    // group has OR.
    EXPECT_EQ(groups[0].combinationOperation, ECombinationOp::GREATER_THAN);
    EXPECT_EQ((*groups[0].parameterConditions)[0].random()->isFloat, false);
    EXPECT_EQ(groups[1].combinationOperation, ECombinationOp::OR);
    // The triggers are one alternative inside the OR and hold their ids one level further down.
    EXPECT_EQ((*groups[1].parameterConditions)[0].parameterConditions->front().eventTrigger()->eventID, u"Beta wave");
    EXPECT_FALSE(ConditionConverter::GlobalFromTree(EventNode(u"operator"_qs, u"and"_qs), catalogue));
    // The reverse direction: an absent condition gives a list without children, not a failure.
    EXPECT_TRUE(ConditionConverter::TreeFromLocal(std::nullopt, catalogue).Children.empty());

    // A flag is written as 1 or 0 whatever case the literal has; a name comparison keeps its sign.
    for (const auto& [literal, stored] : {std::pair{"True", "1"}, {"true", "1"}, {"1", "1"}, {"False", "0"}}) {
        const EventNode flag(u"operator"_qs, u"≠"_qs,
                             {ExpressionConverter::VariableTree(u"wealthy"_qs, EReflectionTarget::COUNTRY),
                              ExpressionConverter::LiteralTree(QString::fromUtf8(literal))});
        // The target is taken from the variable's node, so the leaf names COUNTRY without being
        // told separately.
        const ParameterCondition leaf = ConditionConverter::ComparisonFromTree(flag, catalogue);
        EXPECT_EQ(leaf.val, QString::fromUtf8(stored)) << literal;
        EXPECT_EQ(leaf.comparison, EComparison::NOT_EQUAL);
        EXPECT_EQ(leaf.target, EReflectionTarget::COUNTRY);
    }

    // A new outcome chain: chance 1, the links in order, one LocalEffect each.
    const EventNode chain(u"operator"_qs, u"do"_qs,
                          {OutcomeConverter::NewOutcome(u"if"_qs), OutcomeConverter::NewOutcome(u"always"_qs)});
    const auto outcomes = OutcomeConverter::XMLFromTree(chain, catalogue);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].logicalOp, ELogicalOp::IF);
    EXPECT_EQ(outcomes[1].logicalOp, ELogicalOp::ALWAYS);
    EXPECT_EQ(outcomes[1].chance, 1);
    // The effect exists but is empty. Its presence is tested first because the list is reached
    // through it.
    EXPECT_TRUE(outcomes[1].localEffect && outcomes[1].localEffect->parameterEffects->empty());
    // The new "if" has no condition groups yet, so no condition is written for it.
    EXPECT_FALSE(outcomes[0].diseaseCondition);
}

TEST(EventConverter, MalformedTreesConvertWithoutThrowing) {
    // The expected warnings are announced before the conversions that may log them.
    testenv::ExpectWarning(u"not understood"_qs);
    testenv::ExpectWarning(u"Failed to find"_qs);
    testenv::ExpectWarning(u"Value is empty"_qs);
    // The trees lack data or children, or use an operator, a link word or a function that the
    // converters do not know.
    const std::vector<EventNode> trees{
        EventNode(),
        EventNode(u"operator"_qs),
        EventNode(u"operator"_qs, u"%"_qs, {EventNode(u"literal"_qs, u"1"_qs)}),
        EventNode(u"function"_qs, u"random"_qs),
        EventNode(u"function"_qs, u"news"_qs, {}, u"news"_qs),
        EventNode(u"function"_qs, u"triggers.tech"_qs),
        EventNode(u"conditional"_qs, u"sometimes"_qs),
        EventNode(u"conditional"_qs, u"if"_qs),
        EventNode(u"preserved"_qs, u"lost"_qs),
        EventNode(u"variable"_qs),
    };
    for (const auto& tree : trees) {
        // Every tree goes through each of these converters, even those meant for another kind of
        // node. Results are discarded, since the test asks only that nothing throws. The block is
        // a macro argument, so a comma outside parentheses would split it. The outcome and the
        // event are made anew for each tree, so one malformed tree cannot affect the next.
        EXPECT_NO_THROW({
            (void)ExpressionConverter::XMLFromTree(tree, catalogue);
            (void)ConditionConverter::GlobalFromTree(tree, catalogue);
            (void)ConditionConverter::AlternativeFromTree(tree, catalogue);
            (void)EffectConverter::AssignmentFromTree(tree, catalogue);
            EventOutcome outcome;
            EffectConverter::NewsIntoOutcome(tree, outcome);
            (void)OutcomeConverter::OutcomesFromNode(tree, catalogue);
            GameEvent event;
            EventConverter::WriteTree(tree, event, catalogue);
            (void)tree.Summary(true, catalogue);
        }) << tree.ToString().toStdString();
    }
}
