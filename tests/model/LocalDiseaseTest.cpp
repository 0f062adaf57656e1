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
    greenland->test_totalInfected = 5;
    LocalDisease* local = d.GetLocalDisease(chad);

    // No clean destination: the counter says so and nothing moves.
    local->TeleportToSafety(false);
    EXPECT_EQ(d.migrationCounter(), -1);
    EXPECT_TRUE(chad->transfers.empty());
    EXPECT_TRUE(world.popupMessages.isEmpty());
    EXPECT_TRUE(world.news.isEmpty());

    greenland->test_totalInfected = 0;
    d.migrationCounter(0);
    ScriptedDraws draws({0.5});
    local->TeleportToSafety(true);
    EXPECT_EQ(d.migrationCounter(), 1);
    EXPECT_EQ(chad->healthyPopulation(), 10); // 99 in every 100 leave
    EXPECT_EQ(greenland->healthyPopulation(), 990);
    EXPECT_EQ(chad->basePopulationDensity(), 0.5f);
    EXPECT_EQ(chad->govLocalInfectiousness(), -8.0f);
    EXPECT_EQ(chad->govPublicOrder(), -0.3f);
    EXPECT_EQ(greenland->basePopulationDensity(), 1.5f);
    ASSERT_EQ(world.popupMessages.size(), 1);
    const PopupMessage& popup = *world.popupMessages[0];
    EXPECT_EQ(popup.icon, "scenario_teleportation");
    EXPECT_EQ(popup.title->text, "Mass teleportation from %s");
    EXPECT_TRUE(popup.message->text.value_or("").startsWith("Large numbers of people in %s are worried about %s"));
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
    rich->test_wealthy = rich->test_cold = rich->test_hot = true;
    d.difficulty(1);
    d.apeColonyBonusPoints(2);
    d.evoPoints(10);

    BonusIcon bubble;
    auto* apes = static_cast<TestLocalDisease*>(d.GetLocalDisease(rich));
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
