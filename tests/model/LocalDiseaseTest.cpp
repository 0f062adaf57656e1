/*
 * Tests what a local disease does to its surroundings in three situations: a mass teleportation, a
 * click on an ape colony bubble and the founding of a castle. The calls go to the LocalDisease of
 * one country, and the results are read from the owning disease's counters, from the countries and
 * from the popups, news and castle updates that the world collects. The bubble's reward is tested
 * twice, once as a running balance and once as a table over infected apes and difficulty.
 */
#include "events/ParameterisedString.h"
#include "model/TestModel.h"
#include "support/TestEnvironment.h"

TEST(LocalDisease, TeleportingLeavesOnlyForACleanDestination) {
    RecordingModelHost host;
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    TestCountry* chad = world.AddTestCountry("chad");
    TestCountry* greenland = world.AddTestCountry("greenland");
    chad->test_originalPopulation = 1000;
    chad->test_healthyPopulation = 1000;
    // Five infected make greenland, the one other country, unfit as a destination.
    greenland->test_totalInfected = 5;
    LocalDisease* local = d.GetLocalDisease(chad);

    // No clean destination: the counter says so and nothing moves.
    local->TeleportToSafety(false);
    EXPECT_EQ(d.migrationCounter(), -1);
    EXPECT_TRUE(chad->transfers.empty());
    EXPECT_TRUE(world.popupMessages.isEmpty());
    EXPECT_TRUE(world.news.isEmpty());

    // Clearing the infection opens the destination. The counter is put back to 0 because the
    // refused attempt left it at -1.
    greenland->test_totalInfected = 0;
    d.migrationCounter(0);
    ScriptedDraws draws({0.5});
    local->TeleportToSafety(true);
    EXPECT_EQ(d.migrationCounter(), 1);
    EXPECT_EQ(chad->healthyPopulation(), 10); // 99 in every 100 leave
    // The people who leave arrive in full: 1000 x 0.99 = 990, and 10 + 990 is the original number.
    EXPECT_EQ(greenland->healthyPopulation(), 990);
    EXPECT_EQ(chad->basePopulationDensity(), 0.5f);
    EXPECT_EQ(chad->govLocalInfectiousness(), -8.0f);
    EXPECT_EQ(chad->govPublicOrder(), -0.3f);
    EXPECT_EQ(greenland->basePopulationDensity(), 1.5f);
    ASSERT_EQ(world.popupMessages.size(), 1);
    const PopupMessage& popup = *world.popupMessages[0];
    EXPECT_EQ(popup.icon, "scenario_teleportation");
    // The text is still the template with its placeholder; the names are not filled in here.
    EXPECT_EQ(popup.title->text, "Mass teleportation from %s");
    EXPECT_TRUE(popup.message->text.value_or("").startsWith("Large numbers of people in %s are worried about %s"));
    // The source comes first and the destination second, and the list comparison depends on that
    // order.
    EXPECT_EQ(popup.countries, (QList<Country*>{chad, greenland}));
    ASSERT_EQ(world.news.size(), 1);
    EXPECT_EQ(world.news[0]->news->text, "Mass teleportation from %s to %s");
    EXPECT_EQ(world.news[0]->priority, 3);
}

TEST(LocalDisease, ColonyBubblesAndCastlesRewardByTheCountry) {
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    TestCountry* rich = world.AddTestCountry("rich");
    TestCountry* plain = world.AddTestCountry("plain");
    // All three traits are set together so that one castle shows its effect on all three kinds of
    // research below.
    rich->test_wealthy = rich->test_cold = rich->test_hot = true;
    d.difficulty(1);
    d.apeColonyBonusPoints(2);
    d.evoPoints(10);

    BonusIcon bubble;
    auto* apes = static_cast<TestLocalDisease*>(d.GetLocalDisease(rich));
    // 50000 gives a ratio of 1, held at 0.99, whose points of about 12.4 are cut to 10: 10 + 10 +
    // 2 makes 22.
    apes->test_apeInfectedPopulation = 50000;
    apes->hasApeColonyBubble = true;
    apes->ClickApeColonyBubble(bubble);
    EXPECT_EQ(d.evoPoints(), 22); // the most a bubble gives, 10, and the bonus
    EXPECT_FALSE(apes->hasApeColonyBubble);
    apes->test_apeInfectedPopulation = 0;
    d.difficulty(0);
    apes->ClickApeColonyBubble(bubble);
    EXPECT_EQ(d.evoPoints(), 22 + 2 + 2); // the least, 1, one more on the easiest difficulty
    d.difficulty(1);

    apes->CreateCastle({});
    EXPECT_TRUE(apes->HasCastle());
    EXPECT_EQ(d.castleNumber(), 1);
    EXPECT_FLOAT_EQ(d.castleWealthyResearch(), 0.25f / 3);
    EXPECT_FLOAT_EQ(d.castleColdResearch(), 0.32f / 3);
    EXPECT_FLOAT_EQ(d.castleHotResearch(), 0.32f / 3);
    EXPECT_EQ(world.updatedCastles.size(), 1);
    d.GetLocalDisease(plain)->CreateCastle({});
    EXPECT_EQ(d.globalInfectiousnessMax(), 1.0f); // a country without those traits spreads the word instead
}

// Worked for 5000 apes: a = 0.1, log10(1e-8 / 0.81) is about -7.91, times 0.6 plus 10 gives 5.26,
// rounded to 5. The extra point comes after the cap, so 100000 apes at difficulty 0 pay 11.
// Difficulty -1 counts as easiest too.
TEST(LocalDisease, AColonyBubblePaysByTheLogOfTheInfectedApesBetweenOneAndTen) {
    struct Case {
        std::int64_t infectedApes;
        int difficulty, points;
    };
    // a = apes / 50000 within 0.001 and 0.99; points = log10(a^8 / (1 - a)^2) x 0.6 + 10 rounded, within 1 and 10,
    // one more on the easiest difficulty.
    const Case cases[] = {
        {0, 1, 1},     {500, 1, 1},   {1000, 1, 2},  {1500, 1, 3},   {2500, 1, 4},    {5000, 1, 5},
        {10000, 1, 7}, {25000, 1, 9}, {30000, 1, 9}, {35000, 1, 10}, {45000, 1, 10},  {100000, 1, 10},
        {5000, 0, 6},  {5000, -1, 6}, {5000, 3, 5},  {0, 0, 2},      {100000, 0, 11},
    };
    for (const Case& c : cases) {
        TestWorld world;
        TestDisease& d = *world.Add("Flu");
        TestCountry* country = world.AddTestCountry("congo");
        d.difficulty(c.difficulty);
        d.apeColonyBonusPoints(3);
        d.evoPoints(20);
        auto* apes = static_cast<TestLocalDisease*>(d.GetLocalDisease(country));
        apes->test_apeInfectedPopulation = c.infectedApes;
        apes->hasApeColonyBubble = true;
        BonusIcon bubble;
        apes->ClickApeColonyBubble(bubble);
        // The starting balance of 20, the fixed bonus of 3 and the points of the row.
        EXPECT_EQ(d.evoPoints(), 20 + 3 + c.points) << c.infectedApes << " " << c.difficulty;
        EXPECT_FALSE(apes->hasApeColonyBubble);
    }
}
