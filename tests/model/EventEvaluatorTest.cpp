/*
 * Exercises the event evaluator by loading small XML events into a toy world, running an event
 * update and checking what changed on diseases, countries, news, popups and the count of firings.
 * Most tests go through a Game fixture, while a few call the evaluator directly on nodes built in
 * code. Random choices come from a scripted queue of draws, which must be in place before the
 * update and which records the ranges asked for. A disease whose recent event counter is 0 is held
 * back, and firing normally puts it back to 0, so tests zero Pox to watch Flu alone and raise the
 * counter before a second firing. Expected warnings are registered before the step that logs them.
 */
#include "events/evaluation/EventEvaluator.h"
#include "events/EventsXml.h"
#include "events/GameEventManager.h"
#include "model/Technology.h"
#include "model/TestModel.h"
#include "support/TestEnvironment.h"

#include <cmath>

namespace {
// Supplies the root elements around the GameEvent fragments, so that a test writes only its
// events. An empty string gives a well-formed document with no events in it.
QString Events(const QString& events) {
    return u"<Data>\n  <GameEvents>\n" + events + u"\n  </GameEvents>\n</Data>";
}

// Two diseases in a world of three countries, with the given events loaded.
struct Game {
    // The order of the calls matters to the tests: Flu comes first and gets id 0, Pox gets id 1,
    // and the countries stand in the order france, peru, chad, which is the order in which
    // scripted draws are handed to them.
    explicit Game(const QString& events) {
        flu = world.Add("Flu");
        pox = world.Add("Pox");
        for (const char* id : {"france", "peru", "chad"})
            world.AddTestCountry(id);
        QString error;
        // EXPECT is used because a fatal ASSERT returns from its function and cannot be used in a
        // constructor. A failed load is therefore reported with its error text, but the test body
        // still runs.
        EXPECT_TRUE(
            world.eventManager->LoadEvents(Events(events), EEventDiseaseType::STANDARD, true, std::nullopt, &error))
            << error.toStdString();
    }
    Country* country(const char* id) { return world.GetCountry(QString::fromLatin1(id)); }

    // Members are built in the order they are declared, so the host exists before the world is
    // made and is destroyed after it. Keep it first.
    RecordingModelHost host;
    TestWorld world;
    // Filled in by the constructor body from the pointers that the world hands back. Game does not
    // delete them, and they are not to be used after the world is gone.
    TestDisease* flu = nullptr;
    TestDisease* pox = nullptr;
};

// Two thresholds steer this event: 10 points let it fire at all, and 20 points choose between the
// IF outcome, which adds 100 points, and the ELSE outcome, which touches the disease, the country
// and the local disease. The ALWAYS outcome follows whichever branch ran. The country condition
// narrows the three countries to peru.
const char outbreak[] = R"(
    <GameEvent Name="outbreak" Limit="2">
      <DiseaseCondition>
        <Conditions>
          <Cond Field="evoPoints" Comp="GREATER_THAN_OR_EQUAL" Val="10" />
        </Conditions>
      </DiseaseCondition>
      <CountryCondition>
        <Conditions>
          <Cond Field="id" Comp="EQUALS" Val="peru" />
        </Conditions>
      </CountryCondition>
      <Outcomes>
        <Outcome LogicalOp="IF">
          <DiseaseEffect>
            <Effects>
              <Effect MapOp="SELF" Field="evoPoints" Op="PLUS" Val="100" />
            </Effects>
          </DiseaseEffect>
          <DiseaseCondition>
            <Conditions>
              <Cond Field="evoPoints" Comp="GREATER_THAN_OR_EQUAL" Val="20" />
            </Conditions>
          </DiseaseCondition>
        </Outcome>
        <Outcome LogicalOp="ELSE">
          <DiseaseEffect>
            <Effects>
              <Effect MapOp="SELF" Field="globalLethality" Op="PLUS" Val="0.5" />
              <Effect MapOp="SELF" Field="cureFlag" Op="SET" Val="1" />
              <Effect MapOp="SELF" Field="evoPoints" Op="PLUS" Val="0.5" />
            </Effects>
          </DiseaseEffect>
          <CountryEffect>
            <Effects>
              <Effect MapOp="SELF" Field="publicOrder" Op="SET" Val="0.25" />
            </Effects>
            <ChangeApeLabState>APE_LAB_ACTIVE</ChangeApeLabState>
          </CountryEffect>
          <LocalEffect>
            <Effects>
              <Effect MapOp="SELF" Field="customLocalVariable1" Op="SET" Val="7" />
              <Effect MapOp="SELF" Field="castleState" Op="SET" Val="CASTLE_ALIVE" />
            </Effects>
          </LocalEffect>
        </Outcome>
        <Outcome LogicalOp="ALWAYS">
          <PopupTitle OnlyIfNotNoticed="false">%s spreads<Parameter Field="disease.name" /></PopupTitle>
          <NewsMessage OnlyIfNotNoticed="false">one</NewsMessage>
          <NewsMessage OnlyIfNotNoticed="false">two</NewsMessage>
          <NewsPriority>5</NewsPriority>
        </Outcome>
      </Outcomes>
    </GameEvent>)";
} // namespace

// Runs three updates over one game. The first shows the ELSE branch for Flu alone, the second lets
// both diseases fire with Pox going first, and the third shows that the limit is counted for the
// disease and stops Flu after two firings.
TEST(EventEvaluator, AnEventFiresAtItsThresholdWithinItsLimitAndWalksItsChain) {
    Game game(QString::fromLatin1(outbreak));
    // Exactly 10 meets the event's own threshold, since the comparison includes equality, but it
    // stays below the 20 that the IF outcome asks for. Pox's 25 would pass both.
    game.flu->evoPoints(10);
    game.pox->evoPoints(25);
    game.pox->recentEventCounter(0); // the recent-event gate holds Pox back this turn

    game.world.DoEventUpdate(0);
    Country* peru = game.country("peru");
    // Flu took the ELSE branch, in Peru, the only country that passes.
    EXPECT_EQ(game.flu->globalLethality(), 0.5f);
    EXPECT_TRUE(game.flu->cureFlag());
    EXPECT_EQ(game.flu->evoPoints(), 10); // 0.5 converts to 0 for an int
    EXPECT_EQ(peru->publicOrder(), 0.25f);
    EXPECT_EQ(peru->apeLabStatus(), EApeLabState::APE_LAB_ACTIVE);
    EXPECT_EQ(game.country("chad")->apeLabStatus(), EApeLabState::APE_LAB_NONE);
    LocalDisease* local = game.flu->GetLocalDisease(peru);
    EXPECT_EQ(local->customLocalVariable1, 7.0f);
    EXPECT_EQ(local->castleState(), ECastleState::CASTLE_ALIVE);
    EXPECT_EQ(game.pox->evoPoints(), 25);
    // Firings are counted by event name and then by disease id, so index 0 is Flu.
    EXPECT_EQ(game.world.firedEvents["outbreak"][0], 1);
    EXPECT_EQ(game.flu->recentEventCounter(), 0);

    // Two news lines share the one priority; the popup names the disease it ran for.
    ASSERT_EQ(game.world.news.size(), 2);
    EXPECT_EQ(game.world.news[1]->priority, 5);
    ASSERT_EQ(game.world.popupMessages.size(), 1);
    // The event's text says disease.name, and the popup's own copy of the parameter carries the id
    // of the disease it ran for. Without that id, a popup shown later could not tell which disease
    // to name.
    EXPECT_EQ(game.world.popupMessages[0]->title->parameters->front().field, u"disease.0.name");
    EXPECT_EQ(game.world.popupMessages[0]->date, u"1 May");

    game.flu->recentEventCounter(5);
    game.pox->recentEventCounter(5);
    // Pox has 25 points, so it takes the IF branch and ends at 25 + 100 = 125 with its lethality
    // untouched. Flu still has 10 points, takes ELSE again and goes from 0.5 to 1.0.
    game.world.DoEventUpdate(1);           // Pox first now
    EXPECT_EQ(game.pox->evoPoints(), 125); // the IF branch
    EXPECT_EQ(game.pox->globalLethality(), 0.0f);
    EXPECT_EQ(game.flu->globalLethality(), 1.0f);
    // One popup is left from the first update and this one added two. Their order below follows
    // the order in which the diseases took their turns, Pox before Flu.
    ASSERT_EQ(game.world.popupMessages.size(), 3);
    EXPECT_EQ(game.world.popupMessages[1]->title->parameters->front().field, u"disease.1.name");
    EXPECT_EQ(game.world.popupMessages[2]->title->parameters->front().field, u"disease.0.name");

    // Flu has used up its limit of two.
    game.flu->recentEventCounter(5);
    // Flu's counter is open and its 10 points still meet the threshold, so only the limit can keep
    // the lethality at 1.0 and the count at 2.
    game.world.DoEventUpdate(2);
    EXPECT_EQ(game.flu->globalLethality(), 1.0f);
    EXPECT_EQ(game.world.firedEvents["outbreak"][0], 2);
    EXPECT_TRUE(game.world.eventManager->Find("outbreak")->finished);
}

// Neighbouring outcomes that carry a chance form one group, from which a single draw picks one.
// The ALWAYS outcome ends the first group, so the last outcome is a group of its own and needs its
// own draw.
TEST(EventEvaluator, WeightedOutcomesDrawOnceBeforeTheNextLink) {
    Game game(QStringLiteral(R"(
    <GameEvent Name="weights" Limit="-1">
      <Outcomes>
        <Outcome Chance="3"><DiseaseEffect><Effects><Effect Field="customGlobalVariable1" Op="PLUS" Val="1" /></Effects></DiseaseEffect></Outcome>
        <Outcome Chance="1"><DiseaseEffect><Effects><Effect Field="customGlobalVariable2" Op="PLUS" Val="1" /></Effects></DiseaseEffect></Outcome>
        <Outcome LogicalOp="ALWAYS"><DiseaseEffect><Effects><Effect Field="customGlobalVariable3" Op="PLUS" Val="1" /></Effects></DiseaseEffect></Outcome>
        <Outcome Chance="2"><DiseaseEffect><Effects><Effect Field="customGlobalVariable4" Op="PLUS" Val="1" /></Effects></DiseaseEffect></Outcome>
      </Outcomes>
    </GameEvent>)"));
    game.pox->recentEventCounter(0);
    // Two values are enough because Pox is held back. Were it to fire as well, it would ask for
    // draws of its own.
    ScriptedDraws draws({4, 0});
    game.world.DoEventUpdate(0);
    // r = 4 of 0..4: 4 - 3 = 1, then 1 - 1 = 0 picks the second; the last group has one outcome.
    EXPECT_EQ(game.flu->customGlobalVariable1, 0.0f);
    EXPECT_EQ(game.flu->customGlobalVariable2, 1.0f);
    EXPECT_EQ(game.flu->customGlobalVariable3, 1.0f);
    EXPECT_EQ(game.flu->customGlobalVariable4, 1.0f);
    // The recorded upper bound is exclusive and is the sum of the chances plus one: 3 + 1 gives
    // {0, 5} and 2 gives {0, 3}. The second entry also shows that a group of one outcome still
    // draws, so dropping that draw would shift every later number in a script.
    EXPECT_EQ(draws.ranges, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 5}, {0, 3}}));
}

// A gate passes when a draw of 0 to the roll is below the chance: 10 times in 101 for a chance of 10 in 100.
TEST(EventEvaluator, RandomGatesPassOnlyBelowTheirChance) {
    // With no condition nodes inside, the gate alone decides, and it takes one draw for the
    // disease.
    const QString global = QStringLiteral(R"(<DiseaseCondition RandomChance="10" RandomRoll="100" />)");
    // The local gate is drawn for each country that passes the local nodes, in the world's order.
    const QString local = QStringLiteral(R"(<LocalCondition RandomChance="10" RandomRoll="100"><Conditions>)"
                                         R"(<Cond Field="customLocalVariable1" Comp="EQUALS" Val="0" />)"
                                         R"(</Conditions></LocalCondition>)");
    // The fields are, in order, the condition to place in the event, the numbers to feed to its
    // gate and whether Flu should fire.
    struct Case {
        // A reference, so it must be bound to a string that outlives the table, as the two named
        // strings above do.
        const QString& condition;
        std::deque<double> draws;
        bool fires;
    };
    // 9 is below the chance of 10 and passes, while 10 is not. In the third case france draws 10
    // and fails, peru draws 9 and passes, and chad draws 10 and fails; one passing country is
    // enough for the event to fire.
    const Case cases[] = {
        {global, {9}, true}, {global, {10}, false}, {local, {10, 9, 10}, true}, {local, {10, 10, 10}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition.toStdString() + " drawing " + std::to_string(c.draws.front()));
        // The outcomes are empty, so the count of firings is the only trace by which a passed gate
        // can be seen.
        Game game(uR"(<GameEvent Name="gate" Limit="-1">)" + c.condition + u"<Outcomes /></GameEvent>");
        game.pox->recentEventCounter(0);
        ScriptedDraws draws(c.draws);
        game.world.DoEventUpdate(0);
        EXPECT_EQ(game.world.firedEvents[QStringLiteral("gate")].count(game.flu->id()) > 0, c.fires);
        // Nothing may be left over. For the local gate this means that chad still drew after peru
        // had already passed, so the walk does not stop at the first success.
        EXPECT_TRUE(draws.values.empty());
    }
}

// Each news message takes the priority at its own place in the list, the first when the list is shorter, else 1.
TEST(EventEvaluator, NewsMessagesTakeThePriorityAtTheirPlace) {
    struct Case {
        const char* priorities;
        std::vector<int> expected;
    };
    // In the first case the third message is at index 2, past the end of a list of two, so it
    // takes 5, the first priority, and not 7, the last.
    const Case cases[] = {{"<NewsPriority>5</NewsPriority><NewsPriority>7</NewsPriority>", {5, 7, 5}},
                          {"<NewsPriority>5</NewsPriority>", {5, 5, 5}},
                          {"", {1, 1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.priorities);
        Game game(uR"(<GameEvent Name="news" Limit="1"><Outcomes><Outcome LogicalOp="ALWAYS">)"
                  uR"(<NewsMessage OnlyIfNotNoticed="false">one</NewsMessage>)"
                  uR"(<NewsMessage OnlyIfNotNoticed="false">two</NewsMessage>)"
                  uR"(<NewsMessage OnlyIfNotNoticed="false">three</NewsMessage>)" +
                  QString::fromLatin1(c.priorities) + u"</Outcome></Outcomes></GameEvent>");
        game.pox->recentEventCounter(0);
        game.world.DoEventUpdate(0);
        // Collected in the order in which the news was issued, so that one comparison checks both
        // the number of items and the priority of each.
        std::vector<int> priorities;
        for (const auto& item : game.world.news)
            priorities.push_back(item->priority);
        EXPECT_EQ(priorities, c.expected);
    }
}

// A computed value set on a whole-number member rounds to the nearest, halves to the even neighbour.
TEST(EventEvaluator, AComputedValueSetOnAWholeNumberRoundsHalvesToEven) {
    struct Case {
        const char* value;
        int expected;
    };
    // 2.5 and 3.5 lie halfway and go to their even neighbours, 2 and 4, and the sign makes no
    // difference, as -2.5 gives -2. 2.75 is not a half and simply goes to the nearer 3.
    const Case cases[] = {{"2.5", 2}, {"3.5", 4}, {"0.5", 0}, {"-2.5", -2}, {"2.75", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is written as a nested parameter and not as a Val attribute, which makes it a
        // computed number. This is the route that the rounding rule applies to.
        Game game(uR"(<GameEvent Name="set" Limit="1"><Outcomes><Outcome LogicalOp="ALWAYS"><DiseaseEffect><Effects>)"
                  uR"(<Effect Field="evoPoints" Op="SET"><Parameter><LiteralVal Val=")" +
                  QString::fromLatin1(c.value) +
                  uR"(" /></Parameter></Effect></Effects></DiseaseEffect></Outcome></Outcomes></GameEvent>)");
        game.pox->recentEventCounter(0);
        game.world.DoEventUpdate(0);
        EXPECT_EQ(game.flu->evoPoints(), c.expected);
    }
}

// The condition stores the disease it found under the name given in MapReference, and a later
// effect that uses the same name acts on that disease. The effect without a reference acts on the
// disease the event runs for.
TEST(EventEvaluator, MappedConditionsRememberTheDiseaseThatMatched) {
    Game game(QStringLiteral(R"(
    <GameEvent Name="rivalry" Limit="-1">
      <DiseaseCondition>
        <Conditions>
          <Cond MapOp="ONE_OTHER" MapReference="rival" SumOp="SELF">
            <Cond Field="evoPoints" Comp="GREATER_THAN" Val="50" />
          </Cond>
        </Conditions>
      </DiseaseCondition>
      <Outcomes>
        <Outcome LogicalOp="ALWAYS">
          <DiseaseEffect>
            <Effects>
              <Effect MapReference="rival" Field="evoPoints" Op="MINUS" Val="50" />
              <Effect Field="evoPoints" Op="PLUS" Val="50" />
            </Effects>
          </DiseaseEffect>
        </Outcome>
      </Outcomes>
    </GameEvent>)"));
    // Flu's 10 points would fail the inner test for more than 50, and Pox's 60 pass it. The
    // transfer of 50 then leaves 60 - 50 = 10 for Pox and 10 + 50 = 60 for Flu.
    game.flu->evoPoints(10);
    game.pox->evoPoints(60);
    // This stops Pox from firing the event itself, but it can still be found as another disease's
    // rival.
    game.pox->recentEventCounter(0);
    game.world.DoEventUpdate(0);
    // Flu's rival Pox matched and pays.
    EXPECT_EQ(game.pox->evoPoints(), 10);
    EXPECT_EQ(game.flu->evoPoints(), 60);
    EXPECT_EQ(game.world.firedEvents["rivalry"].count(1), 0u);
}

// ALL_OTHER asks every disease but the one the event runs for; ANY_ONE and ONE_OTHER walk from the disease whose
// turn it is and remember the first that holds.
TEST(EventEvaluator, MappedConditionsWalkTheDiseasesTheirOperationNames) {
    struct Case {
        const char* mapOp;
        // The index of the disease where the walk starts: 0 is Flu, 1 is Pox and 2 is Cold.
        int turn;
        bool fires;
        const char* picked; // the disease remembered, if any
    };
    // Flu has 10 points, Pox and Cold have 60, and more than 50 is needed. ALL_OTHER leaves out
    // Flu and holds, while ALL includes it and fails. ANY_ONE from turn 0 passes over Flu and
    // finds Pox, and from turn 2 it finds Cold at once. The two ALL forms single out no disease,
    // so they remember none.
    const Case cases[] = {{"ALL_OTHER", 0, true, nullptr},
                          {"ALL", 0, false, nullptr},
                          {"ANY_ONE", 0, true, "Pox"},
                          {"ANY_ONE", 2, true, "Cold"},
                          {"ONE_OTHER", 1, true, "Pox"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mapOp) + " on turn " + std::to_string(c.turn));
        Game game(uR"(<GameEvent Name="mapped" Limit="1"><DiseaseCondition><Conditions><Cond MapOp=")"_qs +
                  QString::fromLatin1(c.mapOp) +
                  uR"(" MapReference="pick" SumOp="SELF"><Cond Field="evoPoints" Comp="GREATER_THAN" Val="50" />)"
                  uR"(</Cond></Conditions></DiseaseCondition><Outcomes><Outcome LogicalOp="ALWAYS"><DiseaseEffect>)"
                  uR"(<Effects><Effect Field="customGlobalVariable1" Op="SET" Val="1" />)"
                  uR"(<Effect MapReference="pick" Field="customGlobalVariable2" Op="SET" Val="1" /></Effects>)"
                  uR"(</DiseaseEffect></Outcome></Outcomes></GameEvent>)");
        // Added after Flu and Pox and therefore third in the world's order, which is what turn 2
        // relies on.
        TestDisease* cold = game.world.Add("Cold");
        game.flu->evoPoints(10);
        game.pox->evoPoints(60);
        cold->evoPoints(60);
        game.pox->recentEventCounter(0);
        cold->recentEventCounter(0);
        // The turn has to be set before the update, since the mapped condition reads its starting
        // place while the event is evaluated.
        game.world.DiseaseTurn(c.turn);
        game.world.DoEventUpdate(0);
        // The first variable marks that the event fired for Flu, and the second, checked below,
        // marks the remembered disease.
        EXPECT_EQ(game.flu->customGlobalVariable1, c.fires ? 1.0f : 0.0f);
        // Every disease is checked, so a mark on the wrong one fails too. When nothing is
        // remembered, as for ALL_OTHER, the event fires but the effect that uses the reference
        // must change none of them.
        for (TestDisease* d : {game.flu, game.pox, cold})
            EXPECT_EQ(d->customGlobalVariable2, c.picked && d->name == QLatin1String(c.picked) ? 1.0f : 0.0f)
                << d->name.toStdString();
    }
}

// One event holds a mix of faults: a member that does not exist, one that refuses to be set, a
// text that is neither number nor flag, an operation that strings lack, an unknown method and a
// method that events may not call. Each must be logged, and the effects and the outcome after it
// must still be carried out.
TEST(EventEvaluator, FaultsAreLoggedAndSkipped) {
    testenv::ExpectWarning("does not have field named: noSuchMember");
    testenv::ExpectWarning("Could not find method: HealEveryone");
    testenv::ExpectWarning("method: Initialise was not marked as [GameEventFunction]");
    testenv::ExpectWarning("Error setting 'zdayOrDone'");
    testenv::ExpectWarning("Unable to use: PLUS on variable of type: string");
    testenv::ExpectWarning("Error setting 'name' string name/ on Disease(Flu) to '1'");
    testenv::ExpectWarning("Unrecognised boolean value 'lots'.");
    Game game(QStringLiteral(R"(
    <GameEvent Name="faulty" Limit="-1">
      <Outcomes>
        <Outcome LogicalOp="ALWAYS">
          <DiseaseEffect>
            <Effects>
              <Effect Field="noSuchMember" Op="SET" Val="1" />
              <Effect Field="zdayOrDone" Op="SET" Val="1" />
              <Effect Field="evoPoints" Op="SET" Val="lots" />
              <Effect Field="name" Op="PLUS" Val="1" />
              <Effect Field="customGlobalVariable5" Op="SET" Val="2.5" />
            </Effects>
            <Function>HealEveryone</Function>
          </DiseaseEffect>
        </Outcome>
        <Outcome LogicalOp="ALWAYS">
          <DiseaseEffect><Function>Initialise</Function></DiseaseEffect>
        </Outcome>
      </Outcomes>
    </GameEvent>)"));
    game.pox->recentEventCounter(0);
    // Starts at a value other than 0, so that the change to 0 checked below can be told from no
    // change at all.
    game.flu->evoPoints(3);
    game.world.DoEventUpdate(0);
    EXPECT_EQ(game.flu->customGlobalVariable5, 2.5f); // the effects after the faulty ones still ran
    EXPECT_EQ(game.flu->evoPoints(), 0);              // "lots" is no flag either: false, so 0
    EXPECT_EQ(game.flu->name, u"Flu");                // an operation a text cannot take leaves it alone
}

// An outcome checks its disease condition, then its country condition, then its local one, and
// gives up at the first failure. Changing that order would use up random numbers and log warnings
// for conditions that no longer matter.
TEST(EventEvaluator, AnOutcomesConditionsStopAtTheFirstThatFails) {
    // The later conditions would draw a number and log a missing member, were they looked at.
    Game game(QStringLiteral(R"(
    <GameEvent Name="ordered" Limit="-1">
      <Outcomes>
        <Outcome LogicalOp="IF">
          <DiseaseCondition>
            <Conditions><Cond Field="evoPoints" Comp="GREATER_THAN_OR_EQUAL" Val="100" /></Conditions>
          </DiseaseCondition>
          <CountryCondition>
            <Conditions>
              <Cond CombineOp="GREATER_THAN"><Cond><RandomVal Min="0" Max="10" /></Cond><Cond><LiteralVal Val="5" /></Cond></Cond>
            </Conditions>
          </CountryCondition>
          <LocalCondition>
            <Conditions><Cond Target="DISEASE" Field="noSuchMember" Comp="EQUALS" Val="1" /></Conditions>
          </LocalCondition>
          <DiseaseEffect><Effects><Effect Field="customGlobalVariable1" Op="SET" Val="1" /></Effects></DiseaseEffect>
        </Outcome>
      </Outcomes>
    </GameEvent>)"));
    game.pox->recentEventCounter(0);
    // The script is empty, since this update should ask for no number.
    ScriptedDraws draws;
    game.world.DoEventUpdate(0);
    EXPECT_TRUE(draws.ranges.empty());
    EXPECT_EQ(game.flu->customGlobalVariable1, 0.0f);
    // The event itself has no condition, so it counts as fired even though its only outcome was
    // turned down.
    EXPECT_EQ(game.world.firedEvents["ordered"][0], 1);

    // Once the first passes, the second decides, and the third is not looked at either.
    game.flu->evoPoints(100);
    game.flu->recentEventCounter(5);
    // The country condition asks whether the drawn number is greater than 5. 2 is not, so the
    // outcome stops there and never reaches the local condition.
    draws.values = {2};
    game.world.DoEventUpdate(0);
    // Max is inclusive in the XML and the recorded bound is exclusive, so 0 to 10 shows up as {0,
    // 11}.
    EXPECT_EQ(draws.ranges, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 11}}));
    EXPECT_EQ(game.flu->customGlobalVariable1, 0.0f);
}

// Of the two forms of the name, an event calls the one that takes the event's country.
TEST(EventEvaluator, CustomHealVampiresHealsTheVampiresOfTheEventsCountry) {
    Game game(QStringLiteral(R"(
    <GameEvent Name="heal" Limit="1">
      <CountryCondition>
        <Conditions><Cond Field="id" Comp="EQUALS" Val="peru" /></Conditions>
      </CountryCondition>
      <Outcomes>
        <Outcome LogicalOp="ALWAYS">
          <DiseaseEffect><Function>CustomHealVampires</Function></DiseaseEffect>
        </Outcome>
      </Outcomes>
    </GameEvent>)"));
    game.pox->recentEventCounter(0);
    game.world.DoEventUpdate(0);
    // Comparing the whole list shows that the method was called once and with peru, the country
    // chosen by the event's condition.
    EXPECT_EQ(game.flu->calls, QStringList{"CustomHealVampires:peru:0"});
}

// Calls the evaluator directly, without loading an event. Comparisons and logical operations
// answer with 1 or 0, so their results can serve as operands of arithmetic.
TEST(EventEvaluator, ExpressionsCombineOperands) {
    TestWorld world;
    TestDisease* d = world.Add("Flu");
    EventEvaluator& evaluator = world.evaluator();
    GameEvent event;
    event.name = QStringLiteral("expr");
    // The evaluator is given a pointer to the event, so the event must stay alive for all the
    // checks below. There is no country or local disease, and the nodes therefore use only
    // literals and members of the disease.
    evaluator.SetContext(&event, d, nullptr, nullptr);
    // Builds a leaf that carries one literal argument and names no field.
    const auto literal = [](const char* value) {
        ParameterCondition node;
        node.arguments = std::vector<BaseArgument>{LiteralVal{std::nullopt, QString::fromLatin1(value)}};
        return node;
    };
    // Copies the literals into a fresh list for each call. An empty set of values still gives a
    // list that is present but has no nodes, which is not the same as having no list.
    const auto combine = [&](ECombinationOp op, std::vector<const char*> values) {
        std::vector<ParameterCondition> nodes;
        for (const char* v : values)
            nodes.push_back(literal(v));
        return evaluator.CheckParameters(std::optional(nodes), d, false, op);
    };
    // A zero divisor makes the result 0 and not infinity.
    EXPECT_EQ(combine(ECombinationOp::DIVIDE, {"10", "0", "5"}), 0);
    EXPECT_EQ(combine(ECombinationOp::DIVIDE, {"10", "4"}), 2.5);
    // Worked from left to right: 10 - 4 = 6, then 6 - 1 = 5.
    EXPECT_EQ(combine(ECombinationOp::MINUS, {"10", "4", "1"}), 5);
    // Signed values are compared. By size alone, -3 would have won.
    EXPECT_EQ(combine(ECombinationOp::MAX, {"1", "-3", "2"}), 2);
    EXPECT_EQ(combine(ECombinationOp::PLUS, {}), 0);
    // Comparisons need exactly two operands. With three, a warning is logged and the answer is 0,
    // although 1, 2, 3 are in rising order.
    testenv::ExpectWarning("CheckParameters had a LESS_THAN with 3 conditions, needs exactly 2");
    EXPECT_EQ(combine(ECombinationOp::LESS_THAN, {"1", "2", "3"}), 0);
    EXPECT_EQ(combine(ECombinationOp::LESS_THAN, {"1", "2"}), 1);

    // NOT looks at its first node only.
    ParameterCondition yes, no;
    // The new disease has 0 evolution points, so the node that compares with 0 holds and the one
    // that compares with 1 does not.
    yes.fieldName = no.fieldName = QStringLiteral("evoPoints");
    yes.comparison = no.comparison = EComparison::EQUALS;
    yes.val = QStringLiteral("0");
    no.val = QStringLiteral("1");
    // Nodes live as long as their event, and lookups are cached per node.
    const std::optional noNo = std::vector{no, no}, yesNo = std::vector{yes, no}, noYes = std::vector{no, yes};
    EXPECT_EQ(evaluator.CheckParameters(noNo, d, false, ECombinationOp::NOT), 1);
    EXPECT_EQ(evaluator.CheckParameters(yesNo, d, false, ECombinationOp::NOT), 0);
    EXPECT_EQ(evaluator.CheckParameters(noYes, d, false, ECombinationOp::OR), 1);
    EXPECT_EQ(evaluator.CheckParameters(noYes, d, false, ECombinationOp::AND), 0);
    // A missing list puts no demand and passes, while a list that is present but empty fails. Code
    // that builds nodes must not treat the two as the same.
    EXPECT_EQ(evaluator.CheckParameters(std::nullopt, d, false, ECombinationOp::AND), 1);
    EXPECT_EQ(evaluator.CheckParameters(std::vector<ParameterCondition>{}, d, false, ECombinationOp::AND), 0);
}

// Covers the number format accepted in event files: digits with an optional minus sign and one
// separator, which may be a point or a comma. Other text gives NaN and not an error.
TEST(EventEvaluator, LiteralsParseOnlyPlainDecimals) {
    struct Case {
        const char* text;
        double value; // NaN: not a number
    };
    // A lone point counts as 0 and leading zeros are ignored. A second point, an exponent, a plus
    // sign and empty text are each refused.
    const Case cases[] = {{"12.5", 12.5}, {"1,25", 1.25}, {"-3", -3},  {".", 0},  {"1.2.3", NAN},
                          {"1e5", NAN},   {"", NAN},      {"+1", NAN}, {"007", 7}};
    for (const auto& c : cases) {
        const double parsed = EventEvaluator::CustomDoubleParse(QString::fromLatin1(c.text));
        // NaN is unequal even to itself, so EXPECT_EQ could never accept it and the case needs a
        // check of its own.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(parsed)) << c.text;
        else
            EXPECT_EQ(parsed, c.value) << c.text;
    }
}

// A trigger asks about the disease the event is evaluated for; what another disease did does not count.
TEST(EventEvaluator, TriggersAskWhetherThisDiseaseFiredTheEventOrEvolvedTheTechnology) {
    struct Case {
        const char* argument;
        bool happened;
        bool fires;
    };
    // The expected result is always whether what happened agrees with isTriggered, so asking for
    // false passes exactly when Flu has not done it.
    const Case cases[] = {
        {R"(<EventVal isTriggered="true" event="other" />)", true, true},
        {R"(<EventVal isTriggered="true" event="other" />)", false, false},
        {R"(<EventVal isTriggered="false" event="other" />)", true, false},
        {R"(<EventVal isTriggered="false" event="other" />)", false, true},
        {R"(<TechVal isTriggered="true" tech="fever" />)", true, true},
        {R"(<TechVal isTriggered="true" tech="fever" />)", false, false},
        {R"(<TechVal isTriggered="false" tech="fever" />)", true, false},
        {R"(<TechVal isTriggered="false" tech="fever" />)", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.argument) + (c.happened ? " after it happened" : " before it happened"));
        // As a leaf of the global condition and, for a technology, as an operand that is 1 when it holds.
        const QString leaf = uR"(<Cond MapOp="SELF" SumOp="SELF">)" + QString::fromLatin1(c.argument) + u"</Cond>";
        // Compares the trigger's own value with the literal 1, so this form holds in the same
        // cases as the bare leaf if a trigger that holds is worth 1.
        const QString operand = uR"(<Cond CombineOp="EQUALS" MapOp="SELF" SumOp="SELF">)" + leaf +
                                uR"(<Cond MapOp="SELF" SumOp="SELF"><LiteralVal Val="1" /></Cond></Cond>)";
        const bool tech = QByteArray(c.argument).startsWith("<TechVal");
        // A technology is tried in both shapes and an event trigger only as a leaf. Each shape
        // gets a new game, so no firing or evolved technology carries over.
        for (const QString& condition : tech ? QStringList{leaf, operand} : QStringList{leaf}) {
            Game game(uR"(<GameEvent Name="gate" Limit="-1" ResetRecentEventCounter="false"><DiseaseCondition>)"
                      uR"(<Conditions>)" +
                      condition + u"</Conditions></DiseaseCondition><Outcomes /></GameEvent>");
            game.pox->recentEventCounter(0);
            auto fever = std::make_shared<Technology>();
            fever->id = QStringLiteral("fever");
            // Each disease gets its own copy of the technology. With a shared object, evolving it
            // for Pox would evolve it for Flu as well and spoil the cases where it has not
            // happened.
            for (TestDisease* d : {game.flu, game.pox})
                d->technologies.append(std::make_shared<Technology>(*fever));
            // The other disease has always done it; the flu only in the cases that say so.
            game.world.firedEvents[QStringLiteral("other")][game.pox->id()] = 1;
            game.pox->EvolveTech(*game.pox->GetTechnology("fever"), true);
            if (c.happened) {
                game.world.firedEvents[QStringLiteral("other")][game.flu->id()] = 1;
                game.flu->EvolveTech(*game.flu->GetTechnology("fever"), true);
            }
            game.world.DoEventUpdate(0);
            EXPECT_EQ(game.world.firedEvents[QStringLiteral("gate")].count(game.flu->id()) > 0, c.fires)
                << condition.toStdString();
        }
    }
}

// Calls the arithmetic behind effects without any world. The member's type decides how the change
// is converted and what happens on overflow, division by zero and values that do not fit.
TEST(EventEvaluator, OperationsFollowTheMembersType) {
    struct Case {
        ModelValue start;
        EOperator op;
        ModelValue change;
        const TypeInfo* type;
        // Empty when the operation is refused and there is no value to store.
        std::optional<ModelValue> result;
    };
    const auto i32 = [](std::int32_t v) { return ModelValue(v); };
    // For an int the change is rounded first: 2.5 becomes 2 and 1 + 2 = 3, while 3.5 becomes 4 and
    // gives 5. Sums wrap, division by zero gives 0, and -7 / 2 drops its fraction to give -3. The
    // lowest int divided by -1, NaN and 1e10 have no int result and are refused. A long differs:
    // 10 - 2.5 gives 7, where rounding the change to 2 first would give 8. The lowest int is
    // written as a subtraction because 2147483648 does not fit in an int.
    const Case cases[] = {
        {i32(1), EOperator::PLUS, ModelValue(2.5), &mt::Int::info, i32(3)},
        {i32(1), EOperator::PLUS, ModelValue(3.5), &mt::Int::info, i32(5)},
        {i32(2147483647), EOperator::PLUS, ModelValue(1.0), &mt::Int::info, i32(-2147483647 - 1)},
        {i32(7), EOperator::DIVIDED_BY, ModelValue(0.0), &mt::Int::info, i32(0)},
        {i32(-7), EOperator::DIVIDED_BY, ModelValue(2.0), &mt::Int::info, i32(-3)},
        {i32(-2147483647 - 1), EOperator::DIVIDED_BY, ModelValue(-1.0), &mt::Int::info, std::nullopt},
        {i32(1), EOperator::PLUS, ModelValue(std::nan("")), &mt::Int::info, std::nullopt},
        {i32(1), EOperator::PLUS, ModelValue(1e10), &mt::Int::info, std::nullopt},
        {ModelValue(1.5f), EOperator::TIMES, ModelValue(QStringLiteral("2")), &mt::Float::info, ModelValue(3.0f)},
        {ModelValue(1.0), EOperator::DIVIDED_BY, ModelValue(0.0), &mt::Double::info, ModelValue(0.0)},
        {ModelValue(std::int64_t(10)), EOperator::MINUS, ModelValue(2.5), &mt::Long::info, ModelValue(std::int64_t(7))},
        {ModelValue(1.0f), EOperator::PLUS, ModelValue(1.0), &mt::Int::info, std::nullopt}, // the start must be an int
        {ModelValue(QStringLiteral("a")), EOperator::PLUS, ModelValue(1.0), &mt::String::info, std::nullopt},
        {i32(4), EOperator::SET, ModelValue(1.0), &mt::Int::info, i32(4)},
    };
    for (const auto& c : cases) {
        QString error;
        const auto result = EventEvaluator::ApplyOperation(c.start, c.op, c.change, *c.type, &error);
        EXPECT_EQ(result, c.result) << modelvalue::Text(c.start).toStdString() << " " << enums::Text(c.op).toStdString()
                                    << " " << modelvalue::Text(c.change).toStdString();
        // An error text is due whenever the operation is refused. SET is the odd one out: it hands
        // back the start value unchanged and still reports an error, so a result alone does not
        // mean that the operation was applied.
        if (!c.result || c.op == EOperator::SET) {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(EventEvaluator, AnEmptyParameterListBesideAPlainValueCountsAsNone) {
    // The editor's assignments of flags and names carry an empty list of expression nodes.
    Game game(QString{});
    ParameterEffect flag;
    flag.fieldName = QStringLiteral("cureFlag");
    flag.val = QStringLiteral("1");
    // Makes the list present but empty. If it were evaluated in place of the plain value, the 1
    // above would be lost.
    flag.parameters.emplace();
    ParameterEffect everyone;
    // The outer effect has no field of its own. It only spreads its nested effects over all
    // diseases, which is why Pox changes too although the call names Flu.
    everyone.mapOperation = EMapOp::ALL;
    everyone.parameters.emplace();
    // This copies the flag effect, so the effect has to be complete before this line.
    everyone.effects = std::vector{flag};
    GameEvent event;
    event.name = QStringLiteral("flags");
    game.world.evaluator().SetContext(&event, game.flu, nullptr, nullptr);
    game.world.evaluator().ApplyParameterEffects(std::vector{everyone}, game.flu);
    EXPECT_TRUE(game.flu->cureFlag());
    EXPECT_TRUE(game.pox->cureFlag());
}

// Checks the text report that lists each event with its conditions and odds. A chance of 10 in a
// roll of 100 is shown as 1 in 10, and a condition without a gate as 1 in 1. An unknown technology
// is reported as an error, yet the condition still reads YES.
TEST(EventEvaluator, TestReportNamesEachEventsChances) {
    Game game(QStringLiteral(R"(
    <GameEvent Name="gated" Limit="1">
      <DiseaseCondition RandomChance="10" RandomRoll="100">
        <TechResearched><Tech>ghost</Tech></TechResearched>
      </DiseaseCondition>
    </GameEvent>
    <GameEvent Name="local" Limit="1">
      <CountryCondition>
        <Conditions><Cond Field="id" Comp="EQUALS" Val="peru" /></Conditions>
      </CountryCondition>
      <Outcomes>
        <Outcome LogicalOp="ALWAYS">
          <DiseaseEffect><Effects><Effect Field="customGlobalVariable1" Op="SET" Val="4" /></Effects></DiseaseEffect>
        </Outcome>
      </Outcomes>
    </GameEvent>)"));
    testenv::ExpectWarning("gated tried to check for researched non-existent tech in BACTERIA 'ghost'");
    game.world.SetNexus(game.flu, game.country("peru"));
    const QString report = game.world.evaluator().TestEvents(*game.flu);
    EXPECT_EQ(report, u"gated:\nERROR: gated Tried to check for researched non-existent tech 'ghost'\n"
                      u"  DISEASE: YES. Chance 1 in 10\n"
                      u"local:\n    COUNTRY: peru YES. Chance 1 in 1\n");
    // The report is not a dry run: the outcome's effect really was applied to Flu. Only the count
    // of firings is left alone.
    EXPECT_EQ(game.flu->customGlobalVariable1, 4.0f);
    EXPECT_TRUE(game.world.firedEvents.empty()); // a test counts nothing
}

// Builds an event in code, writes it to XML, loads that text and runs it, so a field lost or
// changed on the way would show up in the results.
TEST(EventEvaluator, AnEventWrittenAsTheEditorWritesItRunsTheSame) {
    // The editor's shape of an event: a global condition, an outcome with assignments and a popup.
    GameEvent event;
    event.name = QStringLiteral("written");
    event.limit = 1;
    ParameterCondition threshold;
    threshold.target = EReflectionTarget::DISEASE;
    threshold.fieldName = QStringLiteral("globalInfectedPercent");
    threshold.comparison = EComparison::GREATER_THAN;
    threshold.val = QStringLiteral("0.25");
    event.diseaseCondition.emplace().parameterConditions = std::vector{threshold};
    EventOutcome outcome;
    outcome.logicalOp = ELogicalOp::ALWAYS;
    ParameterEffect assign;
    assign.target = EReflectionTarget::LOCALDISEASE;
    assign.fieldName = QStringLiteral("customLocalVariable2");
    assign.op = EOperator::PLUS;
    assign.val = QStringLiteral("2.5");
    outcome.localEffect.emplace().parameterEffects = std::vector{assign};
    outcome.popupTitle = ParameterisedString(QStringLiteral("Spread"));
    outcome.popupType = PopupType::Warning;
    event.eventOutcomes = std::vector{outcome};

    // From here on only the text is used. The event object built above never reaches the world.
    const QString xml = QString::fromUtf8(eventsxml::Write(AllEvents{std::vector{event}}));
    RecordingModelHost host;
    TestWorld world;
    TestDisease* flu = world.Add("Flu");
    world.Add("Pox")->recentEventCounter(0);
    world.AddTestCountry("chad");
    // The rest of the test depends on this event, so a failed load ends it here.
    ASSERT_TRUE(world.eventManager->LoadEvents(xml, EEventDiseaseType::CUSTOM, false, std::nullopt));

    // The comparison is strict, so a value equal to the threshold must not fire. 0.25 and 0.5 are
    // exact in binary, which leaves no rounding to blur the boundary.
    flu->globalInfectedPercent(0.25f);
    world.DoEventUpdate(0);
    EXPECT_TRUE(world.firedEvents.empty()); // not above the threshold yet

    flu->globalInfectedPercent(0.5f);
    // Although there is just one country, choosing it still takes a draw, and 0 picks the first.
    // Nothing fired in the update before, so Flu's counter is still open and need not be raised.
    ScriptedDraws draws({0}); // the outcome needs a country: the only one
    world.DoEventUpdate(0);
    LocalDisease* local = flu->GetLocalDisease(world.GetCountry("chad"));
    EXPECT_EQ(local->customLocalVariable2, 2.5f);
    ASSERT_EQ(world.popupMessages.size(), 1);
    EXPECT_EQ(world.popupMessages[0]->popupType, PopupType::Warning);
    // The event names no country, so this one comes from the draw made for the outcome.
    EXPECT_EQ(world.popupMessages[0]->country()->id(), u"chad");

    // Opens the gate again, so that the limit of 1 is what keeps the count from reaching 2.
    flu->recentEventCounter(5);
    world.DoEventUpdate(0);
    EXPECT_EQ(world.firedEvents["written"][0], 1);
}

// Evolves technologies at random where each one unlocks the next, so at every step there is a
// single candidate and the order is fixed whatever is drawn.
TEST(Disease, ATechnologyChainEvolvesOnlyInOrder) {
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    // Added in reverse, so that simply taking the first in the list would give c and not a.
    for (const char* id : {"c", "b", "a"}) {
        auto tech = std::make_shared<Technology>();
        tech->id = QString::fromLatin1(id);
        tech->gridType = ETechType::symptom;
        d.technologies.append(tech);
    }
    // b needs a through the list where all are required, and c needs b through the list where one
    // is enough, so both kinds of requirement are tested.
    d.GetTechnology("b")->requiredTechAND = {"a"};
    d.GetTechnology("c")->requiredTechOR = {"b"};
    // One number for each successful step. The fourth call finds no candidate left and returns
    // null.
    ScriptedDraws draws({0, 0, 0});
    EXPECT_EQ(d.EvolveRandomTech(ETechType::symptom)->id, "a"); // the only candidate
    EXPECT_EQ(d.EvolveRandomTech(ETechType::all)->id, "b");
    EXPECT_EQ(d.EvolveRandomTech(ETechType::symptom)->id, "c");
    EXPECT_FALSE(d.EvolveRandomTech(ETechType::symptom));
    // An upper bound of 1, which is exclusive, means that a draw chose among one candidate. A
    // technology offered too early, or offered again after evolving, would widen the range.
    for (const auto& range : draws.ranges)
        EXPECT_EQ(range, std::make_pair(std::int64_t(0), std::int64_t(1)));
}
