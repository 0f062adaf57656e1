/*
 * Checks the rules that apply to a disease of the vampire type in a single-player game: escape
 * planes between forts, healing, castle bubbles, the lab, loss of health and mutation. A test
 * builds its own game, writes the model's fields directly, then triggers one action or one
 * country's GameUpdate and compares the state after it. Random results are fixed by ScriptedDraws,
 * which hands out the queued values in order, keeps the unused ones in values and records the
 * requested integer ranges with an exclusive upper end. The table-driven tests start a new game
 * for each row, so rows cannot influence one another.
 */
#include "model/TestModel.h"
#include "sim_single/SinglePlayerGame.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
// With infectiousness and lethality at 0 the disease adds no spread or deaths of its own to the
// expected numbers, though a vampire still infects people. The game is returned as a temporary, so
// it is built directly in the caller's variable without a copy or move.
SinglePlayerGame VampireGame() {
    return SinglePlayerGame({.type = EDiseaseType::VAMPIRE, .infectiousness = 0, .lethality = 0});
}
} // namespace

TEST(SinglePlayerVampires, EscapePlanesLeaveHalfAUnitApartAndOneMoreForTheSameFort) {
    SinglePlayerGame game({.type = EDiseaseType::VAMPIRE, .infectiousness = 0, .lethality = 0});
    for (int i : {0, 1, 2}) {
        game.countries[i]->fortState(EFortState::FORT_ALIVE);
        game.world.AddFort(game.countries[i]);
    }
    // The whole vehicle list is compared below, so a vehicle left from the setup would break the
    // comparison.
    game.world.ClearVehicles();
    {
        ScriptedDraws draws({0, 0, 0, 0, 1, 0}); // middle, middle, east; each new plane draws its own delay first
        game.disease->SpawnFortEscapePlanes(game.countries[0], 3);
    }
    std::vector<std::pair<QString, float>> planes;
    for (const auto& v : game.world.GetVehicles()) {
        EXPECT_EQ(v->subType, EVehicleSubType::FortEscapees);
        planes.emplace_back(v->destination->id(), v->delay);
    }
    // Delays add up from plane to plane. The second heads for the same fort as the first and
    // leaves at 0 + 0.5 + 1 = 1.5; the third heads for another fort and leaves at 1.5 + 0.5 = 2.
    // These values are exact in binary, so comparing floats for equality works.
    EXPECT_EQ(planes, (std::vector<std::pair<QString, float>>{{"middle", 0}, {"middle", 1.5f}, {"east", 2}}));

    game.world.ClearVehicles();
    game.countries[1]->fortState(EFortState::FORT_DESTROYED);
    game.countries[2]->fortState(EFortState::FORT_DESTROYED);
    // The fort of country 0 was not set destroyed, so the empty list also shows that a plane does
    // not pick the fort it leaves from.
    game.disease->SpawnFortEscapePlanes(game.countries[0], 3); // no fort left to flee to
    EXPECT_TRUE(game.world.GetVehicles().isEmpty());
}

TEST(SinglePlayerVampires, HealingStaysWithinZeroAndTheMaximum) {
    testenv::ExpectWarning("CREATING CUSTOM VAMPIRE in ");
    SinglePlayerGame game = VampireGame();
    SPCountry* west = game.countries[0];
    game.disease->CustomCreateVampire(west);
    game.disease->CustomCreateVampire(game.countries[1]);
    ASSERT_EQ(game.disease->vampires.size(), 2);
    // Both names refer to elements inside the list, in order of creation, so no vampire may be
    // added or removed while they are in use.
    const auto& here = game.disease->vampires[0];
    const auto& there = game.disease->vampires[1];
    EXPECT_EQ(game.Local("west")->zombie(), 1); // a person became the vampire
    game.disease->CustomHealVampires(west, 500);
    EXPECT_EQ(here->vampireHealth, here->vampireHealthMax);
    EXPECT_EQ(there->vampireHealth, 60); // another country
    // Without a country the change reaches the vampires of both countries: 60 - 500 would be -440,
    // but health is held at 0.
    game.disease->CustomHealVampires(-500);
    EXPECT_EQ(here->vampireHealth, 0);
    EXPECT_EQ(there->vampireHealth, 0);

    // A disease of another type has no vampires to make or heal.
    SinglePlayerGame plain({.infectiousness = 0, .lethality = 0});
    plain.disease->CustomCreateVampire(plain.countries[0]);
    plain.disease->CustomHealVampires(10);
    EXPECT_TRUE(plain.disease->vampires.isEmpty());
}

TEST(SinglePlayerVampires, ACastleBubblePaysByTheShareInfectedAndTheVampiresThere) {
    SinglePlayerGame game = VampireGame();
    SPLocalDisease* west = game.Local("west");
    west->CreateCastle(Vec3{1, 1, 0});
    EXPECT_TRUE(west->HasCastle());
    west->mData.infectedPercent = 0.95f;
    west->mData.zombie = 3;
    game.disease->numCastleBubblesWithoutTouch(2);
    game.disease->evoPoints(0);
    BonusIcon icon(game.disease, game.countries[0], EBonusIconType::CASTLE);
    {
        ScriptedDraws draws({0}); // no DNA counter: the random part is 0 or 1
        game.disease->OnBonusIconClicked(icon);
    }
    EXPECT_EQ(game.disease->evoPoints(), 6); // 1.5 + (3 + 2) + 0, truncated
    EXPECT_EQ(game.disease->numCastleBubblesWithoutTouch(), 1);
    // Stops the test here if nothing was recorded, since last() on an empty list is undefined.
    ASSERT_FALSE(game.host.running.ReplayData->replayEvents.isEmpty());
    const ReplayData::ReplayEvent& recorded = game.host.running.ReplayData->replayEvents.last();
    EXPECT_EQ(recorded.type, ReplayEventType::EVO_POINTS);
    // For this event type the id field carries the number of points awarded.
    EXPECT_EQ(recorded.id, 6);

    game.host.replaying = true; // a replay repeats the recorded points instead
    // During a replay the click adds no points of its own, so the total stays at 6, yet it still
    // counts as a touch and takes the untouched count from 1 to 0.
    game.disease->OnBonusIconClicked(icon);
    EXPECT_EQ(game.disease->evoPoints(), 6);
    EXPECT_EQ(game.disease->numCastleBubblesWithoutTouch(), 0);
}

TEST(SinglePlayerVampires, ACastleBubblesBaseStepsWithTheShareInfectedAndItsRandomPartWithTheDnaCounter) {
    struct Case {
        float infected;
        // For example, 0.32 + 0.09 = 0.41 passes the 0.4 step and pays 5, while 0.305 + 0.09 =
        // 0.395 misses it and pays 4. An addition of 0.1 would have lifted 0.305 over the step, so
        // that row tells the two additions apart.
        bool quicker; // the lair's quicker DNA adds 0.1, 0.1, 0.09 and 0.05 to the share at the four steps
        std::int64_t vampires;
        int dnaCounter;
        float globalInfected;
        // The reward does not fall below 1: with no infected, no vampires and a draw of 0 the sum
        // would be 0, yet the row expects 1, the same as for a draw of 1.
        int draw, reward;
        // Here e is the DNA counter times the global infected share, rounded with halves going to
        // the even number: 10 * 0.25 = 2.5 gives 2, so the top is 3 and a draw of 3 pays 1.5 + 5 +
        // 3 = 9.5, cut to 9.
        std::int64_t drawTop; // the random part is drawn from 0 to e + 1
    };
    // The step above 0.9 adds 1.5, which truncates to what the step above 0.65 adds; it cannot be told apart.
    const Case cases[] = {
        {0.95f, false, 3, 0, 0, 0, 6, 1},       {0.66f, false, 3, 0, 0, 0, 6, 1},
        {0.65f, false, 3, 0, 0, 0, 5, 1},       {0.41f, false, 3, 0, 0, 0, 5, 1},
        {0.4f, false, 3, 0, 0, 0, 4, 1},        {0.305f, true, 3, 0, 0, 0, 4, 1},
        {0.32f, true, 3, 0, 0, 0, 5, 1},        {0.56f, true, 3, 0, 0, 0, 6, 1},
        {0.09f, false, 3, 0, 0, 0, 4, 1},       {0.08f, false, 3, 0, 0, 0, 3, 1},
        {0.04f, true, 3, 0, 0, 0, 4, 1},        {0.02f, true, 3, 0, 0, 0, 3, 1},
        {0, false, 0, 0, 0, 0, 1, 1},           {0, false, 0, 0, 0, 1, 1, 1},
        {0.95f, false, 3, 10, 0.25f, 3, 9, 3},  // 2.5 rounds to 2
        {0.95f, false, 3, 10, 0.35f, 5, 11, 5}, // 3.5 rounds to 4
        {0.95f, false, 3, 0, 0.9f, 1, 7, 1},    // no counter, no part of the share
    };
    for (const Case& c : cases) {
        SinglePlayerGame game = VampireGame();
        SPDisease& d = *game.disease;
        SPLocalDisease* west = game.Local("west");
        west->mData.infectedPercent = c.infected;
        west->mData.zombie = c.vampires;
        d.vampLairDnaQuicker(c.quicker ? 1 : 0);
        d.castleDnaCounter(c.dnaCounter);
        d.globalInfectedPercent(c.globalInfected);
        d.evoPoints(0);
        BonusIcon icon(&d, game.countries[0], EBonusIconType::CASTLE);
        ScriptedDraws draws({double(c.draw)});
        d.OnBonusIconClicked(icon);
        const std::string label = std::to_string(c.infected) + (c.quicker ? " quicker " : " ") +
                                  std::to_string(c.vampires) + " " + std::to_string(c.globalInfected);
        // Comparing the whole list also proves that the click made exactly one integer draw.
        EXPECT_EQ(draws.ranges, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, c.drawTop + 1}})) << label;
        EXPECT_EQ(d.evoPoints(), c.reward) << label;
    }
}

TEST(SinglePlayerVampires, ACastleOffersABubbleOnceItsCounterIsDownToOneAndSetsItAgainByTheCastles) {
    struct Case {
        // Without vampires the counter falls by 1 a turn, so 3 becomes 2 and nothing is rolled;
        // with one vampire the same 3 gets down to the roll in a single turn.
        int counter, vampires, castles;
        bool showing;
        // At 4 untouched bubbles another is still offered; at 5, or while one is already showing,
        // even a winning roll offers none and the counter stays at 1.
        int untouched;
        // In order: the roll, the part added to the new counter, and the delay of the
        // first-infection bubble where a vampire is present. With 3 castles the second draw can
        // reach 3 * 3 + 25 = 34, which gives 45 + 34 = 79.
        std::deque<double> draws;
        bool bubble;
        int counterAfter;
    };
    // Vampires speed the counter up; at 1 or less one roll in four (0 of 0 to 3) offers a bubble, and the counter
    // starts again at 45 + 5 to castles squared + 25.
    const Case cases[] = {
        {5, 0, 2, false, 0, {}, false, 4},      {3, 0, 2, false, 0, {}, false, 2},
        {2, 0, 2, false, 0, {1}, false, 1},     {3, 1, 2, false, 0, {0, 5, 0}, true, 50},
        {2, 0, 2, false, 0, {0, 29}, true, 74}, {2, 0, 3, false, 4, {0, 34}, true, 79},
        {2, 0, 3, false, 5, {0}, false, 1},     {2, 0, 3, true, 0, {0}, false, 1},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game = VampireGame();
        SPDisease& d = *game.disease;
        SPLocalDisease* cape = game.Local("cape");
        // Only icons offered by the update below may be counted.
        game.world.ClearBonusIcons();
        cape->mData.castleState = ECastleState::CASTLE_ALIVE;
        cape->mData.castleBubbleCounter = c.counter;
        cape->mData.zombie = c.vampires;
        cape->castleBubbleShowing(c.showing);
        d.castleNumber(c.castles);
        d.numCastleBubblesWithoutTouch(c.untouched);
        ScriptedDraws draws(c.draws);
        cape->GameUpdate();
        const std::string label = std::to_string(c.counter) + " " + std::to_string(c.castles);
        // A leftover value would mean that an expected draw was not made.
        EXPECT_TRUE(draws.values.empty()) << label;
        if (!c.draws.empty()) {
            EXPECT_EQ(draws.ranges.front(), (std::pair<std::int64_t, std::int64_t>{0, 4})) << label;
        }
        if (c.draws.size() > 1) {
            EXPECT_EQ(draws.ranges[1], (std::pair<std::int64_t, std::int64_t>{5, c.castles * c.castles + 26}));
        }
        EXPECT_EQ(cape->mData.castleBubbleCounter, c.counterAfter) << label;
        // The vampire infects the people there, which also offers the first-infection bubble (and draws its delay).
        EXPECT_EQ(BonusIconsOf(game.world, EBonusIconType::CASTLE), c.bubble ? 1 : 0) << label;
        EXPECT_EQ(d.numCastleBubblesWithoutTouch(), c.untouched + (c.bubble ? 1 : 0)) << label;
    }
}

TEST(SinglePlayerVampires, AVampireLabWaitsFiveToThirtyTurnsAndFallsWithTheLastPeopleCuttingTheCure) {
    using enum EApeLabState;
    struct Case {
        EApeLabState lab;
        // A wait of 0 on an inactive lab means none has been drawn yet. The turn that draws it
        // also counts it down, so a draw of 5 leaves 4, and the lab opens on the turn the wait
        // goes from 1 to 0.
        int daysTillActive;
        bool shadowDayDone;
        std::int64_t healthy, infected; // of cape's 500000; the rest are dead
        std::deque<double> draws;       // the wait, and the delay of the first-infection bubble
        EApeLabState labAfter;
        int daysAfter;
        // Losing the lab takes 50 off the 1000 points of cure research, even if the lab had not
        // opened yet.
        float cureAfter;
    };
    const Case cases[] = {
        {APE_LAB_ACTIVE, 0, false, 0, 0, {}, APE_LAB_DESTROYED, 0, 950},
        {APE_LAB_ACTIVE, 0, false, 0, 10, {0}, APE_LAB_ACTIVE, 0, 1000},
        {APE_LAB_ACTIVE, 0, true, 0, 10, {0}, APE_LAB_DESTROYED, 0, 950}, // after the shadow day the infected are lost
        {APE_LAB_ACTIVE, 0, true, 10, 0, {}, APE_LAB_ACTIVE, 0, 1000},
        {APE_LAB_INACTIVE, 0, false, 500000, 0, {5}, APE_LAB_INACTIVE, 4, 1000},
        {APE_LAB_INACTIVE, 0, false, 500000, 0, {30}, APE_LAB_INACTIVE, 29, 1000},
        {APE_LAB_INACTIVE, 2, false, 500000, 0, {}, APE_LAB_INACTIVE, 1, 1000},
        {APE_LAB_INACTIVE, 1, false, 500000, 0, {}, APE_LAB_ACTIVE, 0, 1000},
        {APE_LAB_INACTIVE, 3, false, 0, 0, {}, APE_LAB_DESTROYED, 0, 950},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game = VampireGame();
        SPDisease& d = *game.disease;
        SPCountry* cape = game.Country("cape");
        SPLocalDisease* local = game.Local("cape");
        // Both transfers take from the healthy, so what remains healthy is the row's number only
        // while healthy and infected together do not exceed 500000.
        cape->TransferPopulation(double(500000 - c.healthy - c.infected), EPopulationType::HEALTHY, &d,
                                 EPopulationType::DEAD, 0);
        cape->TransferPopulation(double(c.infected), EPopulationType::HEALTHY, &d, EPopulationType::INFECTED, 0);
        cape->apeLabStatus(c.lab);
        local->mData.daysTillActive = c.daysTillActive;
        d.shadowDayDone(c.shadowDayDone);
        d.globalCureResearch(1000);
        // Created after the setup, so the script serves only the draws made by GameUpdate.
        ScriptedDraws draws(c.draws);
        local->GameUpdate();
        const std::string label = enums::Text(c.lab).toStdString() + " " + std::to_string(c.daysTillActive) + " " +
                                  std::to_string(c.healthy) + " " + std::to_string(c.infected);
        EXPECT_TRUE(draws.values.empty()) << label;
        if (c.lab == APE_LAB_INACTIVE && c.daysTillActive == 0) {
            EXPECT_EQ(draws.ranges.front(), (std::pair<std::int64_t, std::int64_t>{5, 31})) << label;
        }
        EXPECT_EQ(cape->apeLabStatus(), c.labAfter) << label;
        EXPECT_EQ(local->mData.daysTillActive, c.daysAfter) << label;
        EXPECT_FLOAT_EQ(d.globalCureResearch(), c.cureAfter) << label;
    }
}

TEST(SinglePlayerVampires, TheCureAndHungerWearVampiresDownWhereNobodyIsLeftToFeedOn) {
    struct Case {
        const char* what;
        bool cured;
        std::int64_t infected; // besides the vampire
        bool nobodyAlive;
        // This update does not hold health at 0 as healing does. In the row starting at -5 the cap
        // is -5 / 5 + 2 = 1, less than the 1.3 drawn, so health drops to -6. From 0 upwards the
        // cap is at least 2 and would not show.
        float health;
        // The cure takes 1 + 0.3 * draw and hunger takes its draw as it is, in that order: draws
        // of 1 and 2 cost 1.3 + 2, leaving 96.7 of 100.
        std::deque<double> draws; // the cure's share of 1 to 1.3 (the rollout is 1 once cured), the hunger
        float healthAfter;
    };
    const Case cases[] = {
        {"cured", true, 0, false, 100, {1}, 98.7f},
        {"cured, the least", true, 0, false, 100, {0}, 99},
        {"cured, at most a fifth of the health and 2", true, 0, false, -5, {1}, -6},
        {"not cured", false, 0, false, 100, {0}, 100}, // the vampire infects: the first bubble's delay
        {"cured while people are still infected", true, 10, false, 100, {0}, 100}, // the draw: the first bubble
        {"hungry", false, 0, true, 100, {3}, 97},
        {"cured and hungry", true, 0, true, 100, {1, 2}, 96.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testenv::ExpectWarning("CREATING CUSTOM VAMPIRE in ");
        SinglePlayerGame game = VampireGame();
        SPDisease& d = *game.disease;
        SPCountry* cape = game.Country("cape");
        d.CustomCreateVampire(cape);
        ASSERT_EQ(d.vampires.size(), 1);
        const std::shared_ptr<Vampire>& vampire = d.vampires[0];
        vampire->vampireHealth = c.health;
        vampire->vampireHealthMax = 100;
        cape->TransferPopulation(double(c.infected), EPopulationType::HEALTHY, &d, EPopulationType::INFECTED, 0);
        if (c.nobodyAlive) {
            // The current count is read because creating the vampire already used up a person.
            // Only the healthy die here, so a row with nobodyAlive must keep infected at 0.
            cape->TransferPopulation(double(cape->mData.healthyPopulation), EPopulationType::HEALTHY, &d,
                                     EPopulationType::DEAD, 0);
        }
        d.cureFlag(c.cured);
        ScriptedDraws draws(c.draws);
        game.Local("cape")->GameUpdate();
        EXPECT_TRUE(draws.values.empty()) << c.what;
        if (c.nobodyAlive) {
            // The cured and hungry row uses two draws but lists one range, because the cure's
            // fractional draw leaves no entry in ranges.
            EXPECT_EQ(draws.ranges, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 4}})) << c.what;
        }
        EXPECT_FLOAT_EQ(vampire->vampireHealth, c.healthAfter) << c.what;
    }
}

TEST(SinglePlayerVampires, TwoTechnologiesNeverMutateForVampires) {
    SinglePlayerGame vampire = VampireGame();
    SinglePlayerGame plain({.infectiousness = 0, .lethality = 0});
    for (const char* tech : {"purity_of_the_chosen", "shadow_slaves", "blood_rage"}) {
        // Wrapping both sides compares the text; two plain char pointers would compare addresses.
        // The third name is the control that can mutate in either game.
        const bool special = QLatin1String(tech) != QLatin1String("blood_rage");
        EXPECT_EQ(vampire.disease->CanMutate(QLatin1String(tech)), !special) << tech;
        EXPECT_TRUE(plain.disease->CanMutate(QLatin1String(tech))) << tech;
    }
}
