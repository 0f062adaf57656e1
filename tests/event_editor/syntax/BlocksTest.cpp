/*
 * Tests the event editor's blocks, the layer between a stored event and what the user edits.
 * EventBlocks loads an event into panels for global and local conditions and for outcomes. Edits
 * reach a block through its handle, which takes a syntax tree, and WriteBack converts the trees
 * into the event again and returns whether anything changed. Some tests drive a panel alone,
 * others make the full round trip through the XML. Throughout, whatever the blocks can't show has
 * to survive untouched.
 */
#include "event_editor/syntax/AuthoredEvents.h"
#include "event_editor/syntax/ConditionConverter.h"
#include "event_editor/syntax/EffectConverter.h"
#include "event_editor/syntax/EventBlocks.h"
#include "event_editor/syntax/ExpressionConverter.h"
#include "event_editor/syntax/OutcomeConverter.h"
#include "events/EventsXml.h"

#include <gtest/gtest.h>

namespace {
const AuthoredCatalogue catalogue;

// Parses the text anew on each call, so a test can change its events without affecting another or
// the expected original.
AllEvents Authored() {
    return eventsxml::Read(QString::fromUtf8(authoredEventsXml));
}

// Walks depth first and lists a block before the ones nested in it, which gives the reading order
// 1, 1.a, 2, 2.a that the tests expect.
QStringList Labels(const BlockContainer& container) {
    QStringList labels;
    for (const auto& child : container.Children()) {
        labels << child->Label();
        for (const BlockContainer* nested : child->Containers())
            labels << Labels(*nested);
    }
    return labels;
}

// Builds the tree for "dnaPoints > value", with the variable as first child and the literal as
// second. AlternativeValue relies on that order.
EventNode Comparison(const char* value) {
    return EventNode(u"operator"_qs, u">"_qs,
                     {ExpressionConverter::VariableTree(u"dnaPoints"_qs, EReflectionTarget::DISEASE),
                      ExpressionConverter::LiteralTree(QString::fromLatin1(value))});
}

// The cast is unchecked: index must be within the panel's top-level blocks, which are OR groups in
// a condition panel.
OrBlock& Group(ConditionPanel& panel, std::size_t index) {
    return static_cast<OrBlock&>(*panel.Blocks().Children()[index]);
}

// Reads the right-hand literal, so it suits trees made by Comparison. A child without data gives
// an empty string.
QString AlternativeValue(OrBlock& group, std::size_t index) {
    return group.Alternatives().Children()[index]->SyntaxTree().Children[1].Data.value_or(QString());
}
} // namespace

TEST(EventBlocks, OpeningAndLeavingEveryEventChangesNothingWhateverTheBlockLimit) {
    const QByteArray original(authoredEventsXml);
    // The first event alone has far more than 2 blocks. The low limit thus shows that loading
    // ignores it and that no condition or outcome is cut off.
    for (const int limit : {BlockPanel::defaultBlockLimit, 2}) {
        AllEvents events = Authored();
        for (auto& event : *events.gameEvents) {
            EventBlocks blocks(catalogue, limit);
            int changes = 0;
            const Subscription counting = blocks.Changed.Add([&] { ++changes; });
            blocks.Load(event);
            // False means that the event was left as it is. Together with the byte comparison
            // below this covers the parts that no block can display.
            EXPECT_FALSE(blocks.WriteBack(event)) << limit;
            EXPECT_EQ(changes, 0);
        }
        EXPECT_EQ(eventsxml::Write(events), original) << limit;
    }
}

TEST(EventBlocks, BlocksAreNumberedAndLetteredInTheOrderTheyAreWritten) {
    EventBlocks blocks(catalogue);
    blocks.Load(Authored().gameEvents->front());
    // The event has eight top-level conditions. A condition that stands alone is shown as a group
    // with one alternative, hence 1 and 1.a, while the OR condition has three, 2.a to 2.c. The
    // gates beside them, such as the random chance and the event lists, get no number.
    EXPECT_EQ(Labels(blocks.global.Blocks()),
              (QStringList{u"1"_qs, u"1.a"_qs, u"2"_qs, u"2.a"_qs, u"2.b"_qs, u"2.c"_qs, u"3"_qs, u"3.a"_qs, u"4"_qs,
                           u"4.a"_qs, u"5"_qs, u"5.a"_qs, u"6"_qs, u"6.a"_qs, u"7"_qs, u"7.a"_qs, u"8"_qs, u"8.a"_qs}));
    // The if's else-if and else take the numbers after it, and their effects are lettered under them.
    EXPECT_EQ(
        Labels(blocks.outcomes.Blocks()),
        (QStringList{u"1"_qs, u"1.a"_qs, u"1.b"_qs, u"1.c"_qs, u"1.d"_qs, u"2"_qs, u"2.a"_qs, u"2.b"_qs, u"3"_qs,
                     u"4"_qs, u"4.a"_qs, u"4.b"_qs, u"4.c"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs, u"9"_qs, u"10"_qs}));
    // The word before a block depends on its position: the first group says If, a later one And,
    // and an alternative after the first says Or.
    const Block& second = *blocks.global.Blocks().Children()[1];
    EXPECT_EQ(second.DescriptionTag(), u"UI_And");
    EXPECT_EQ(blocks.global.Blocks().First()->DescriptionTag(), u"UI_If");
    EXPECT_EQ(second.Containers()[0]->Children()[1]->DescriptionTag(), u"UI_Or");

    // Letters skip "n" and start again after "z".
    ConditionPanel panel;
    panel.AddAnd();
    // AddAnd brings one alternative along, so 25 more make 26. Without "n" there are 25 letters:
    // index 12 is "m", 13 is "o", 24 is "z", and 25 starts over. A label is therefore not unique
    // in a long group.
    for (int i = 0; i < 25; ++i)
        panel.AddOr(nullptr);
    const auto& alternatives = Group(panel, 0).Alternatives().Children();
    EXPECT_EQ(alternatives[13]->Identifier(), u"o");
    EXPECT_EQ(alternatives[24]->Identifier(), u"z");
    EXPECT_EQ(alternatives[25]->Label(), u"1.a");
}

TEST(EventBlocks, AlternativesMoveAcrossGroupsAndKeepOneTreeEach) {
    ConditionPanel panel;
    panel.SetSyntaxTree(EventNode(u"operator"_qs, u"and"_qs,
                                  {EventNode(u"operator"_qs, u"or"_qs, {Comparison("1"), Comparison("2")}),
                                   EventNode(u"operator"_qs, u"or"_qs, {Comparison("3")})}));
    OrBlock& first = Group(panel, 0);
    OrBlock& second = Group(panel, 1);
    // A group of one shows its alternative's own handle in place of the list.
    EXPECT_EQ(second.Alternatives().Inline(), second.Alternatives().First()->Handle());

    // Moving the first alternative of the second group up carries it to the end of the first group.
    EXPECT_TRUE(second.Alternatives().First()->MoveUp());
    EXPECT_EQ(first.Alternatives().Count(), 3u);
    EXPECT_EQ(AlternativeValue(first, 2), u"3");
    // The emptied group stays in the panel, so there is still a place to move back to.
    EXPECT_TRUE(second.Alternatives().Empty());
    // The last one of the first group goes back down into the group it left, which is empty now.
    EXPECT_TRUE(first.Alternatives().Last()->MoveDown());
    EXPECT_TRUE(first.Alternatives().Last()->MoveDown());
    // The first move brought "3" back, the second took "2", then the last of its group. It enters
    // at the top, before "3", which keeps the overall order 1, 2, 3.
    EXPECT_EQ(AlternativeValue(second, 0), u"2");
    EXPECT_EQ(AlternativeValue(second, 1), u"3");
    EXPECT_EQ(AlternativeValue(first, 0), u"1");
    // Labels follow the position: this alternative began as 1.b.
    EXPECT_EQ(second.Alternatives().Children()[0]->Label(), u"2.a");
    // Past the first and the last group there is nowhere to go.
    EXPECT_FALSE(first.Alternatives().First()->MoveUp());
    EXPECT_FALSE(second.Alternatives().Last()->MoveDown());
    EXPECT_FALSE(panel.Blocks().First()->MoveUp());

    const auto written = ConditionConverter::GlobalFromTree(panel.SyntaxTree(), catalogue);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->parameterConditions->size(), 2u);
    // A group with a single alternative is written as the bare comparison, with no OR around it.
    // The second group has two and keeps its OR.
    EXPECT_EQ((*written->parameterConditions)[0].combinationOperation, ECombinationOp::GREATER_THAN);
    EXPECT_EQ((*written->parameterConditions)[1].parameterConditions->size(), 2u);
}

TEST(EventBlocks, AddingObeysTheLimitAndTheTargetRules) {
    // A new group costs two blocks, itself and a first alternative. Of the limit of 3 the first
    // group takes 2 and leaves 1 for the second.
    ConditionPanel panel(QString(), 3);
    // Without any group there is nothing to put an alternative into.
    EXPECT_FALSE(panel.AddOr(nullptr));
    EXPECT_FALSE(panel.ElsesValid());
    Block* group = panel.AddAnd();
    ASSERT_TRUE(group);
    Block* other = panel.AddAnd();
    ASSERT_TRUE(other);
    // The second group fits, its alternative no longer does.
    EXPECT_EQ(panel.FreeBlocks(), 0);
    EXPECT_TRUE(static_cast<OrBlock*>(other)->Alternatives().Empty());
    EXPECT_FALSE(panel.AddOr(group));
    // The limit can be raised on a live panel and counts from the next addition on.
    panel.blockLimit = 8;
    // The selected group takes the alternative; without a selection the last one does.
    EXPECT_EQ(panel.AddOr(group)->Parent(), group);
    EXPECT_EQ(panel.AddOr(nullptr)->Parent(), other);

    // The outcome and its first effect together fill this limit of 2, so each of the following
    // additions is refused.
    OutcomePanel outcomes(2);
    Block* always = outcomes.AddAlways();
    ASSERT_TRUE(always);
    // The first effect of a new outcome passes the limit.
    EXPECT_EQ(always->BlockCount(), 2);
    EXPECT_FALSE(outcomes.AddIf());
    EXPECT_FALSE(outcomes.AddEffect(always));
    EXPECT_FALSE(outcomes.ElsesValid());
    outcomes.blockLimit = 32;
    auto* ifBlock = static_cast<IfBlock*>(outcomes.AddIf());
    ASSERT_TRUE(ifBlock);
    EXPECT_TRUE(outcomes.AddElseIf(nullptr));
    EXPECT_TRUE(outcomes.AddElse(nullptr));
    // An if takes a single else.
    EXPECT_FALSE(outcomes.AddElse(ifBlock));
    outcomes.AddAlways();
    // With an always block last, only a selected if takes an else-if.
    EXPECT_FALSE(outcomes.AddElseIf(nullptr));
    EXPECT_TRUE(outcomes.AddElseIf(ifBlock));
    // The else stays last, and the numbers run on through the if's branches.
    EXPECT_EQ(ifBlock->Elses().Last()->GetKind(), Block::Kind::Else);
    // The always block is 1, the if 2, its two else-ifs 3 and 4, its else 5, and the last always
    // block 6.
    EXPECT_EQ(outcomes.Blocks().Last()->Identifier(), u"6");
    // The new if came with effect 2.a, so the added one is 2.b.
    EXPECT_EQ(outcomes.AddEffect(ifBlock)->Label(), u"2.b");

    // The nested branches are written as a flat list in which the links tell what belongs
    // together, so an else-if has to come before its else.
    const auto written = OutcomeConverter::XMLFromTree(outcomes.SyntaxTree(), catalogue);
    std::vector<ELogicalOp> links;
    for (const auto& outcome : written)
        links.push_back(outcome.logicalOp);
    EXPECT_EQ(links, (std::vector{ELogicalOp::ALWAYS, ELogicalOp::IF, ELogicalOp::ELSEIF, ELogicalOp::ELSEIF,
                                  ELogicalOp::ELSE, ELogicalOp::ALWAYS}));
}

TEST(EventBlocks, DuplicatesAreDeepCopiesAndSomeBlocksRefuseTheOperations) {
    EventBlocks blocks(catalogue);
    blocks.Load(Authored().gameEvents->front());
    auto* ifBlock = static_cast<IfBlock*>(blocks.outcomes.Blocks().First());
    auto* elseIf = static_cast<OutcomeBlock*>(ifBlock->Elses().First());
    EffectBlockContainer& effects = elseIf->Effects();
    // The popup and news fields of this outcome are read into one block, which comes before its
    // effects.
    Block* news = effects.First();
    ASSERT_TRUE(static_cast<EffectBlock*>(news)->IsNews());

    // An outcome holds one news item and an if one else, so neither can be copied.
    EXPECT_FALSE(news->Duplicate());
    EXPECT_FALSE(ifBlock->Else()->Duplicate());
    // The else-if and else sit inside the first block, so index 2 is the outcome after the always
    // block, whose link is NONE. It is kept as it was read: it can't be edited or copied, though
    // it can be deleted.
    Block* preserved = blocks.outcomes.Blocks().Children()[2].get();
    EXPECT_FALSE(preserved->Editable());
    EXPECT_FALSE(preserved->Duplicate());
    // The news item returns to the top when moved.
    EXPECT_TRUE(news->MoveDown());
    EXPECT_EQ(effects.First(), news);
    // A second news item is refused, but the handle of the existing one passes, or it could not be
    // edited again.
    EXPECT_FALSE(effects.NewsValid());
    EXPECT_TRUE(effects.NewsValid(news->Handle()));

    // A copy of the whole if, appended at the end: changing it leaves the original alone.
    const EventNode before = ifBlock->SyntaxTree();
    Block* copy = ifBlock->Duplicate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(blocks.outcomes.Blocks().Last(), copy);
    EXPECT_TRUE(copy->SyntaxTree().SameShape(before));
    Block* copiedEffect = static_cast<OutcomeBlock*>(copy)->Effects().First();
    EXPECT_TRUE(copiedEffect->Handle()->Apply(Comparison("9")));
    EXPECT_TRUE(ifBlock->SyntaxTree().SameShape(before));

    // An outcome read without effects has no effect block.
    EXPECT_TRUE(static_cast<OutcomeBlock*>(ifBlock->Else())->Effects().Empty());
    // The last effect of an outcome stays; others can go, and the window hears which block went.
    EffectBlockContainer& own = ifBlock->Effects();
    // The pointer is just compared and never followed, since the block it names has been removed.
    const Block* gone = nullptr;
    const Subscription watching = blocks.outcomes.BlockRemoved.Add([&](const Block* block) { gone = block; });
    while (own.Count() > 1) {
        // Noted before the deletion, after which Last() names a different block.
        const Block* last = own.Last();
        EXPECT_TRUE(own.Last()->Delete());
        EXPECT_EQ(gone, last);
    }
    EXPECT_FALSE(own.First()->Delete());
    EXPECT_TRUE(preserved->Delete());
}

TEST(EventBlocks, OnlyRealChangesAreTold) {
    EventBlocks blocks(catalogue);
    GameEvent event = Authored().gameEvents->front();
    blocks.Load(event);
    int changes = 0;
    const Subscription counting = blocks.Changed.Add([&] { ++changes; });
    // The first group has one alternative, so its handle is shown inline and stands for that
    // condition, dnaPoints > 5.
    SyntaxHandle* handle = Group(blocks.global, 0).Alternatives().Inline();
    ASSERT_TRUE(handle);
    // Applying what is there already, as a cancelled or untouched overlay would, is no change.
    EXPECT_FALSE(handle->Apply(handle->SyntaxTree()));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(blocks.WriteBack(event));

    EXPECT_TRUE(handle->Apply(Comparison("6")));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(blocks.WriteBack(event));
    EXPECT_EQ(event.diseaseCondition->parameterConditions->front().parameterConditions->back().literal()->val, u"6");
    // The random gate has no block, and writing back an edited condition must leave it as it was.
    EXPECT_EQ(event.diseaseCondition->randomRoll, 10);

    EXPECT_TRUE(handle->Undo());
    // There was one change to take back, so a second undo finds nothing.
    EXPECT_FALSE(handle->Undo());
    // The event still holds 6 from the first write, so going back to 5 is a real change for it.
    EXPECT_TRUE(blocks.WriteBack(event));
    EXPECT_EQ(eventsxml::WriteEvent(event), eventsxml::WriteEvent(Authored().gameEvents->front()));
    // The edit and the undo count. The apply without effect and the refused undo do not.
    EXPECT_EQ(changes, 2);
}

TEST(EventBlocks, AnEventBuiltBlockByBlockSavesAndReloadsTheSame) {
    EventBlocks blocks(catalogue);
    GameEvent event;
    event.name = u"Built"_qs;
    blocks.Load(event);

    // Conditions: an OR group, and a local flag.
    Block* group = blocks.global.AddAnd();
    // The new group already has a blank first alternative, so the condition is applied to that one
    // instead of being added.
    group->Containers()[0]->First()->Handle()->Apply(Comparison("4"));
    EventNode triggers = ConditionConverter::BlankTriggers(u"tech"_qs);
    // The second child of a trigger tree is the list that takes the technologies.
    triggers.Children[1].Children.emplace_back(u"tech"_qs, u"cough"_qs);
    blocks.global.AddOr(group)->Handle()->Apply(triggers);
    blocks.local.AddAnd()->Containers()[0]->First()->Handle()->Apply(
        EventNode(u"operator"_qs, u"="_qs,
                  {ExpressionConverter::VariableTree(u"wealthy"_qs, EReflectionTarget::COUNTRY),
                   ExpressionConverter::LiteralTree(u"True"_qs)}));

    // Outcomes: if, else-if, else, always, with assignments, a name and a popup.
    auto* ifBlock = static_cast<IfBlock*>(blocks.outcomes.AddIf());
    // The condition of an if or else-if is a pair, with the global part first and the local part
    // second. The local part stays an empty "and" here, and the same pair serves both branches.
    EventNode pair = ConditionConverter::BlankPair();
    pair.Children[0] =
        EventNode(u"operator"_qs, u"and"_qs, {EventNode(u"operator"_qs, u"or"_qs, {Comparison("10")})}, u"global"_qs);
    pair.Children[1] = EventNode(u"operator"_qs, u"and"_qs, {}, u"local"_qs);
    ifBlock->Handle()->Apply(pair);
    ifBlock->Effects().First()->Handle()->Apply(EventNode(
        u"operator"_qs, u"+="_qs,
        {ExpressionConverter::VariableTree(u"dnaPoints"_qs, EReflectionTarget::DISEASE),
         EventNode(u"operator"_qs, u"*"_qs,
                   {ExpressionConverter::RandomTree(u"1"_qs, u"5"_qs), ExpressionConverter::LiteralTree(u"2"_qs)})}));
    Block* elseIf = blocks.outcomes.AddElseIf(ifBlock);
    elseIf->Handle()->Apply(pair);
    static_cast<OutcomeBlock*>(elseIf)->Effects().First()->Handle()->Apply(
        EventNode(u"operator"_qs, u"="_qs,
                  {ExpressionConverter::VariableTree(u"diseaseType"_qs, EReflectionTarget::DISEASE),
                   ExpressionConverter::LiteralTree(u"FUNGUS"_qs)}));
    auto* elseBlock = static_cast<OutcomeBlock*>(blocks.outcomes.AddElse(ifBlock));
    EventOutcome popup;
    popup.popupTitle = ParameterisedString(u"Spreading"_qs);
    popup.popupMessage = ParameterisedString(u"Everywhere"_qs);
    popup.popupIcon = u"virus"_qs;
    // A news block is filled from an outcome that carries the popup fields, turned into a tree
    // like any other effect.
    elseBlock->Effects().First()->Handle()->Apply(EffectConverter::TreeFromNews(popup));
    static_cast<OutcomeBlock*>(blocks.outcomes.AddAlways())
        ->Effects()
        .First()
        ->Handle()
        ->Apply(EventNode(u"operator"_qs, u"="_qs,
                          {ExpressionConverter::VariableTree(u"wealthy"_qs, EReflectionTarget::COUNTRY),
                           ExpressionConverter::LiteralTree(u"False"_qs)}));

    ASSERT_TRUE(blocks.WriteBack(event));
    const GameEvent reread = eventsxml::ReadEvent(QString::fromUtf8(eventsxml::WriteEvent(event)));
    ASSERT_EQ(reread.eventOutcomes->size(), 4u);
    EXPECT_EQ((*reread.eventOutcomes)[2].popupTitle->text, u"Spreading");
    // No priority was given for the popup, so the 1 comes from the conversion.
    EXPECT_EQ((*reread.eventOutcomes)[2].newsPriorities, std::vector<std::int32_t>{1});
    // wealthy is a flag stored as a number, so False was saved as "0" and, in the local condition,
    // True as "1".
    EXPECT_EQ((*reread.eventOutcomes)[3].localEffect->parameterEffects->front().val, u"0");
    EXPECT_EQ(reread.localCondition->parameterConditions->front().val, u"1");

    EventBlocks again(catalogue);
    again.Load(reread);
    EXPECT_TRUE(again.SyntaxTree().SameShape(blocks.SyntaxTree())) << again.SyntaxTree().ToString().toStdString();
    // WriteBack needs an event it may change, and reread is const. The fresh blocks find nothing
    // to write, so a second save would give the same event.
    GameEvent copy = reread;
    EXPECT_FALSE(again.WriteBack(copy));
}
