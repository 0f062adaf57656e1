#include "VersusGame.h"
#include "model/Gems.h"
#include "model/TestModel.h"
#include "model/Vehicle.h"
#include "sim_versus/MPGameStats.h"

#include <gtest/gtest.h>

using versus_test::AIGameHost;
using versus_test::SeededDraws;
using versus_test::VersusGame;
using Pop = EPopulationType;

namespace {
/// A quiet game (nothing spreads by itself) and the two diseases' state in the middle country, which neither
/// started in.
struct Middle {
    Middle() : game({0, 0, 0}, {0, 0, 0}) {}
    MPLocalDisease& Local(int disease) {
        return *static_cast<MPLocalDisease*>(game.diseases[disease]->GetLocalDisease(c));
    }
    double Move(double n, Pop from, int disease, Pop to, double k = 0) {
        return c->TransferPopulation(n, from, game.diseases[disease], to, k);
    }
    SeededDraws draws{4};
    VersusGame game;
    MPCountry* c = game.countries[1];
};
} // namespace

TEST(VersusTransfer, WholePeopleMoveAndAFractionWaits) {
    Middle m;
    MPLocalDisease& red = m.Local(0);
    for (std::int64_t expected : {0, 0, 1}) {
        EXPECT_EQ(m.Move(0.4, Pop::HEALTHY, 0, Pop::INFECTED), 0.0);
        EXPECT_EQ(red._controlledInfected(), expected);
    }
    EXPECT_EQ(m.Move(1, Pop::INFECTED, 0, Pop::DEAD), 0.0);
    EXPECT_EQ(m.c->deadPopulation(), 1);
    EXPECT_EQ(red.killedPopulation(), 1);
    // A negative number moves the other way: the dead one is infected again.
    EXPECT_EQ(m.Move(-1, Pop::INFECTED, 0, Pop::DEAD), 0.0);
    EXPECT_EQ(m.c->deadPopulation(), 0);
    EXPECT_EQ(red._controlledInfected(), 1);
    EXPECT_EQ(m.c->healthyPopulation() + red._controlledInfected(), m.c->originalPopulation());
    // Not a number moves nothing and leaves the pipe usable.
    EXPECT_EQ(m.Move(std::nan(""), Pop::HEALTHY, 0, Pop::INFECTED), 0.0);
    EXPECT_EQ(m.Move(2, Pop::HEALTHY, 0, Pop::INFECTED), 0.0);
    EXPECT_EQ(red._controlledInfected(), 3);
}

TEST(VersusTransfer, AnImmuneShockInfectsMoreWhereTheOtherDiseaseIs) {
    Middle m;
    m.Local(0).immuneShockCounter(1);
    m.Move(10, Pop::HEALTHY, 0, Pop::INFECTED);
    EXPECT_EQ(m.Local(0)._controlledInfected(), 17);
    m.Move(100, Pop::HEALTHY, 1, Pop::INFECTED);
    m.Move(10, Pop::HEALTHY, 0, Pop::INFECTED);
    EXPECT_EQ(m.Local(0)._controlledInfected(), 17 + 40);
}

TEST(VersusTransfer, SharedPeopleAreAttackedKilledAndCuredBetweenTheTwoDiseases) {
    Middle m;
    MPLocalDisease& red = m.Local(0);
    MPLocalDisease& blue = m.Local(1);
    // Blue holds everyone left alive here; red can only reach them as its uncontrolled infected.
    m.c->healthyPopulation(0);
    blue.Fields()._controlledInfected = 1000;
    red.Fields().uninfectedPopulation = 1000;
    EXPECT_EQ(m.c->TransferInfected(10, m.game.diseases[0]), 0.0);
    EXPECT_EQ(red._controlledInfected(), 0);
    EXPECT_EQ(red.uncontrolledInfected(), 10);
    // With an attack the factor grows (1 + 2 x 1), but never past what blue holds.
    m.game.diseases[0]->NonControlInfectAttack = 1;
    m.Move(10, Pop::HEALTHY, 0, Pop::INFECTED);
    EXPECT_EQ(red.uncontrolledInfected(), 40);
    blue.Fields()._controlledInfected = 50;
    m.Move(10, Pop::HEALTHY, 0, Pop::INFECTED);
    EXPECT_EQ(red.uncontrolledInfected(), 50);

    // A lethal attack that credits half of the dead to the defender.
    m.Move(10, Pop::INFECTED_SHARED, 0, Pop::DEAD, 0.5);
    EXPECT_EQ(red.uncontrolledInfected(), 40);
    EXPECT_EQ(blue._controlledInfected(), 40);
    EXPECT_EQ(m.c->deadPopulation(), 10);
    EXPECT_EQ(red.killedPopulation(), 5);
    EXPECT_EQ(blue.killedPopulation(), 5);

    // Blue's cure leaves the people red also carries ill, now under red.
    m.Move(40, Pop::INFECTED, 1, Pop::HEALTHY);
    EXPECT_EQ(blue._controlledInfected(), 0);
    EXPECT_EQ(red._controlledInfected(), 40);
    EXPECT_EQ(red.uncontrolledInfected(), 0);
    EXPECT_EQ(m.c->healthyPopulation(), 0);
}

TEST(VersusTravel, FlightsCarryBothDiseasesAndTheirBonus) {
    Middle m;
    MPCountry* west = m.game.countries[0];
    MPCountry* east = m.game.countries[2];
    // An unscheduled flight of 1000 red from west also carries blue where blue has only 600 people left to take.
    static_cast<MPLocalDisease*>(m.game.diseases[1]->GetLocalDisease(west))->Fields()._controlledInfected = 999400;
    m.game.world.CreateUnscheduledFlight(m.game.diseases[0], {Vec3{}, Vec3{}}, {west, east}, 1000);
    ASSERT_EQ(m.game.world.GetVehicles().size(), 1);
    const std::shared_ptr<Vehicle> flight = m.game.world.GetVehicles().front();
    EXPECT_EQ(flight->subType, EVehicleSubType::Unscheduled);
    EXPECT_EQ(flight->delay, 0.0f); // the pool draws a random start; the ability's flight leaves at once
    EXPECT_EQ(*flight->infected, (std::vector<int>{1000, 400}));
    EXPECT_EQ(m.game.diseases[0]->GetActiveAbilityUse(EAbilityType::unscheduled_flight), 1);

    // Landing: the flying disease's counter adds ten a turn of it, then the flight raises the counter.
    auto& redEast = *static_cast<MPLocalDisease*>(m.game.diseases[0]->GetLocalDisease(east));
    redEast.unscheduledFlightCounter(3);
    east->VehicleArrived(*flight, 0);
    EXPECT_EQ(redEast._controlledInfected(), 1030);
    EXPECT_EQ(static_cast<MPLocalDisease*>(m.game.diseases[1]->GetLocalDisease(east))->_controlledInfected(), 400);
    EXPECT_EQ(redEast.unscheduledFlightCounter(), 3 + 14);

    // A nuke leaves at once too, and its landing moves nobody by itself.
    m.game.world.ClearVehicles();
    m.game.world.CreateNukeLaunch(m.game.diseases[1], {Vec3{}, Vec3{}}, {west, east});
    ASSERT_EQ(m.game.world.GetVehicles().size(), 1);
    const std::shared_ptr<Vehicle> nuke = m.game.world.GetVehicles().front();
    EXPECT_EQ(nuke->type, EVehicleType::Missile);
    EXPECT_EQ(nuke->subType, EVehicleSubType::Nuke);
    EXPECT_EQ(nuke->delay, 0.0f);
    EXPECT_EQ(nuke->actingDisease, m.game.diseases[1]);
    EXPECT_EQ(nuke->destination, east);
    east->VehicleArrived(*nuke, 0);
    EXPECT_EQ(redEast._controlledInfected(), 1030);

    // An ordinary plane has no acting disease: its infected land without a bonus.
    auto plane = Vehicle::Create();
    plane->AddInfected(*m.game.diseases[1], 5);
    east->VehicleArrived(*plane, 0);
    EXPECT_EQ(static_cast<MPLocalDisease*>(m.game.diseases[1]->GetLocalDisease(east))->_controlledInfected(), 405);
}

// A route runs both ways; a closed airport or port at its far end stops it in either direction.
TEST(VersusTravel, AClosedAirportOrPortAtEitherEndStopsItsRoute) {
    for (const bool air : {true, false}) {
        for (const bool closed : {false, true}) {
            SCOPED_TRACE(testing::Message() << (air ? "air" : "sea") << (closed ? " closed" : " open"));
            SeededDraws draws{4};
            VersusGame game({0, 0, 0}, {0, 0, 0});
            MPCountry* near = game.countries[air ? 0 : 1];
            MPCountry* far = game.countries[air ? 2 : 3];
            if (closed) {
                air ? far->airportStatus(false) : far->portStatus(false);
            }
            game.Play(10);
            const auto trips = std::count_if(game.arrivals.begin(), game.arrivals.end(),
                                             [&](const Country* c) { return c == near || c == far; });
            EXPECT_EQ(trips > 0, !closed) << trips;
        }
    }
}

TEST(VersusWinner, TheCheckWaitsForTurnElevenAndTheEarlierDiseaseWinsATie) {
    Middle m;
    MPWorld& w = m.game.world;
    for (MPDisease* d : m.game.diseases) {
        d->mData.totalInfected = 1;
        d->mData.totalHealthy = 2;
        d->mData.totalDead = 5;
    }
    w.DiseaseTurn(10);
    EXPECT_FALSE(w.MPCheckWinner());
    w.DiseaseTurn(11);
    EXPECT_TRUE(w.MPCheckWinner());
    EXPECT_EQ(w.winner, m.game.diseases[0]);
    EXPECT_TRUE(w.gameWon);
    EXPECT_EQ(w.gameEndResult, EndGameResult::Dead);
    EXPECT_EQ(w.turnsUntilGameEnd, 0);
    EXPECT_EQ(m.game.diseases[0]->mData.daysToGameWin, INT_MAX - 1);
    // Three healthy left: state C does not hold, and the 200 first infected keep the game going.
    m.game.diseases[0]->mData.totalHealthy = 3;
    m.game.diseases[1]->mData.totalHealthy = 3;
    w.gameEnded = false;
    w.DiseaseTurn(12);
    EXPECT_FALSE(w.MPCheckWinner());
}

TEST(VersusLocalDisease, ASmashingGemDestroysTheOthersAndOnlyItCounts) {
    Middle m;
    GemAbility smash, boost, paused;
    smash.smashGems = true;
    smash.infectivity = QStringLiteral("*2");
    smash.localConditionMultiplierMax = 3;
    boost.lethality = QStringLiteral("+4");
    paused.infectivity = QStringLiteral("*5");
    MPWorld& w = m.game.world;
    GemEffect* a = w.CreateGemEffect(smash, m.game.diseases[0], m.c, std::nullopt);
    GemEffect* b = w.CreateGemEffect(boost, m.game.diseases[0], m.c, std::nullopt);
    GemEffect* c = w.CreateGemEffect(paused, m.game.diseases[0], m.c, std::nullopt);
    ASSERT_EQ(m.c->activeGemEffects.size(), 3);
    m.Local(0).GameUpdate();
    EXPECT_TRUE(b->wasDestroyed);
    EXPECT_TRUE(c->wasDestroyed);
    EXPECT_FALSE(a->wasDestroyed);
    EXPECT_EQ(double(m.Local(0).Fields().gemBonusInfectivityMultiplier), 2.0);
    EXPECT_EQ(double(m.Local(0).Fields().gemBonusLethality), 0.0);
    EXPECT_EQ(double(m.Local(0).Fields().gemBonusLocalConditionMultiplierMax), 3.0);
    // A removed gem is no longer active but its country may still list it; it lives until the world is cleared,
    // which lets the gems go before the countries.
    w.RemoveGemEffect(b);
    EXPECT_EQ(w.activeGems.size(), 2);
    EXPECT_EQ(w.updatedGems.size(), 4);
    EXPECT_TRUE(m.c->activeGemEffects.contains(b));
    EXPECT_TRUE(b->wasDestroyed);
}

// The property writes through the record's rule: a negative count is kept out of a count that is not negative yet.
TEST(VersusLocalDisease, ANegativeControlledCountIsStoredAsZeroOverACountThatIsNotNegative) {
    testenv::ExpectWarning("Negative controlled infected!");
    Middle m;
    MPLocalDisease& ld = m.Local(0);
    for (const auto& [stored, written, read] : {std::tuple{5, -3, 0}, {-2, -3, -3}, {-2, 7, 7}, {0, -1, 0}}) {
        ld.mData._controlledInfected = stored;
        ld._controlledInfected(written);
        EXPECT_EQ(ld.mData._controlledInfected, read) << stored << " then " << written;
    }
}

// What the map shows of the game is asked of the main game's interface, here its placeholders.
TEST(VersusPresentation, SporesTheFoundNexusTheNukeBubbleAndEndingEffectsAskTheMap) {
    const std::vector<std::pair<const char*, std::function<void(Middle&)>>> cases = {
        {"spores",
         [](Middle& m) {
             m.game.diseases[0]->diseaseType(EDiseaseType::FUNGUS);
             m.game.diseases[0]->fungusSporeTick(0);
             m.game.diseases[0]->GameUpdate();
         }},
        {"nexus found",
         [](Middle& m) {
             m.c->diseaseNexus = m.game.diseases[1];
             BonusIcon found(m.game.diseases[0], m.c, EBonusIconType::NEXUS_FOUND);
             m.game.diseases[0]->OnBonusIconClicked(found);
             EXPECT_EQ(m.game.diseases[1]->NexusSmashedFlag, 1);
         }},
        {"nuke bubble",
         [](Middle& m) {
             m.game.host.local = m.game.diseases[0];
             BonusIcon nuke(m.game.diseases[0], m.c, EBonusIconType::NUKE);
             m.game.diseases[0]->OnBonusIconClicked(nuke);
         }},
        {"immune shock ends",
         [](Middle& m) {
             m.Local(0).ImmuneShock();
             m.Local(0).GameUpdate(); // nobody infected here: the shock ends at once
             EXPECT_EQ(m.Local(0).immuneShockCounter(), 0);
         }},
        {"benign mimic ends",
         [](Middle& m) {
             m.Local(0).BenignMimic();
             m.Local(0).BenignMimicEnd();
         }},
    };
    for (const auto& [what, act] : cases) {
        SCOPED_TRACE(what);
        Middle m;
        m.game.host.placeholders.clear();
        act(m);
        EXPECT_TRUE(m.game.host.placeholders.contains("CInterfaceManager.instance"))
            << m.game.host.placeholders.join(u' ').toStdString();
    }
    // A nuke bubble of the other player's disease, or the local player's while a replay plays, leaves the map alone.
    for (const bool replaying : {false, true}) {
        Middle m;
        m.game.host.local = m.game.diseases[0];
        m.game.host.replaying = replaying;
        MPDisease* owner = m.game.diseases[replaying ? 0 : 1];
        BonusIcon nuke(owner, m.c, EBonusIconType::NUKE);
        owner->OnBonusIconClicked(nuke);
        EXPECT_FALSE(m.game.host.placeholders.contains("CInterfaceManager.instance")) << replaying;
    }
}

TEST(VersusLocalDisease, TheFirstToInfectACountryIsMarkedAndTimersRunOut) {
    Middle m;
    m.Move(5, Pop::HEALTHY, 1, Pop::INFECTED);
    m.Local(1).GameUpdate();
    m.Move(5, Pop::HEALTHY, 0, Pop::INFECTED);
    m.Local(0).GameUpdate();
    EXPECT_TRUE(m.Local(1).isFirstInfected);
    EXPECT_TRUE(m.Local(0).infectBonusShown); // the second still gets its bubble
    EXPECT_FALSE(m.Local(0).isFirstInfected);
    EXPECT_EQ(m.game.diseases[0]->numInfectBubblesWithoutTouch(), 1);

    // East has no land neighbour, so nothing comes back once its infected are gone.
    MPCountry* east = m.game.countries[2];
    auto& red = *static_cast<MPLocalDisease*>(m.game.diseases[0]->GetLocalDisease(east));
    auto& blue = *static_cast<MPLocalDisease*>(m.game.diseases[1]->GetLocalDisease(east));
    east->TransferInfected(5, m.game.diseases[0]);
    red.ImmuneShock();
    for (int turn = 0; turn < 13; ++turn) {
        red.GameUpdate();
        EXPECT_EQ(red.immuneShockCounter(), turn + 2);
    }
    red.GameUpdate();
    EXPECT_EQ(red.immuneShockCounter(), 0); // reaching 15, past the 14 turns, ends the shock
    red.BenignMimic();
    EXPECT_EQ(blue.LocalNonControlInfectAttack, 4);
    east->TransferPopulation(1e9, Pop::INFECTED, m.game.diseases[0], Pop::DEAD, 0);
    red.GameUpdate(); // no infected left: the mimic ends at once
    EXPECT_EQ(red.benignMimicCounter(), 0);
    EXPECT_EQ(blue.LocalNonControlInfectAttack, 0);
}

TEST(VersusComputer, AfterTurnFiftyItHeadsForTravelAndStatisticsSplitTheShared) {
    Middle m;
    MPDisease& blue = *m.game.diseases[1];
    blue.mData._turnNumber = 51;
    blue.mData._evoPoints = 0;
    for (int i = 0; i < 20; ++i) {
        MPAIController fresh;
        fresh.AIUpdate(); // may give the target up at once, one time in a hundred
    }
    const QStringList chosen = testenv::Messages().filter(QStringLiteral("AI Chose: "));
    EXPECT_EQ(chosen.size(), 20);
    for (const QString& line : chosen) {
        EXPECT_TRUE(line == "AI Chose: air_1" || line == "AI Chose: water_1") << line.toStdString();
    }
    // 100 controlled against 150 the other disease holds uncontrolled: all of them are shared.
    MPDisease& red = *m.game.diseases[0];
    red.mData.totalControlledInfected = 100;
    m.Local(1).Fields().uncontrolledInfected = 150;
    m.Local(0).Fields().uncontrolledInfected = 7;
    MPGameStats stats(&red, &blue);
    EXPECT_EQ(stats.totalSingleInfected, 0u);
    EXPECT_EQ(stats.totalShared, 107u);
}

TEST(VersusDisease, BubblesPayTheirDnaOnTheDecidingPeerOnly) {
    Middle m;
    MPDisease& red = *m.game.diseases[0];
    MPDisease& blue = *m.game.diseases[1];
    const auto click = [&](EBonusIconType type, Country* where) {
        BonusIcon icon(&red, where, type);
        const int before = red.evoPoints();
        red.OnBonusIconClicked(icon);
        return red.evoPoints() - before;
    };
    red.evoBoost(3);
    const int dna = click(EBonusIconType::DNA, m.c);
    EXPECT_GE(dna, 1);
    EXPECT_LE(dna, 3);
    EXPECT_EQ(red.evoBoost(), 0);
    EXPECT_EQ(red.dnaPointsGained(), dna);
    EXPECT_TRUE(testenv::Messages().filter(QStringLiteral("] - [seed:4], b.d:") + red.name + ", b.t:DNA").size() == 1);
    red.globalSeverity(0); // no severity: the infection bubble pays its floor of 1
    EXPECT_EQ(click(EBonusIconType::INFECT, m.c), 1);
    red.nexusBubbleDnaModifier = 3;
    EXPECT_EQ(click(EBonusIconType::NEXUS_DNA, m.c), 5);
    // Smashing the other disease's nexus pays 15 and the genes' modifiers, and marks the other's nexus smashed.
    red.nexusYouSmashDnaModifier = 2;
    blue.nexusOpponentSmashDnaModifier = 1;
    EXPECT_EQ(click(EBonusIconType::NEXUS_FOUND, m.game.countries[3]), 18);
    EXPECT_EQ(blue.NexusSmashedFlag, 1.0f);
    // The cure bubble's bonus goes to the console only: the replay keeps the tap's own line and no points line.
    red.blueBubbleBonusDNA(true);
    m.game.host.replay.clear();
    const int bonus = click(EBonusIconType::CURE, m.c);
    EXPECT_GE(bonus, 2);
    EXPECT_LE(bonus, 5);
    const QString replay = m.game.host.replay.join(u'|');
    EXPECT_TRUE(replay.contains(QStringLiteral("OnBonusIconClicked[CURE"))) << replay.toStdString();
    EXPECT_FALSE(replay.contains(QStringLiteral("----evoPoints:"))) << replay.toStdString();

    // The other side of a network game waits for the deciding peer's points.
    struct Peer : AIGameHost {
        bool isAIGame() const override { return false; }
    } peer;
    EXPECT_EQ(click(EBonusIconType::DNA, m.c), 0);
    EXPECT_EQ(click(EBonusIconType::NEXUS_DNA, m.c), 0);
}

TEST(VersusDisease, TechnologiesChangeTheOtherDiseaseBothWays) {
    Middle m;
    MPDisease& red = *m.game.diseases[0];
    MPDisease& blue = *m.game.diseases[1];
    Technology tech;
    tech.id = QStringLiteral("rivalry");
    tech.changeToOtherLethality = 0.5f;
    tech.changeToNonControlInfectAttack = 0.25f;
    tech.changeToNexusSmashedFlag = 1;
    tech.changeToDominationFlag = 2;
    const float lethality = blue.globalLethalityMax();
    red.ApplyEvolveTech(tech, true);
    EXPECT_FLOAT_EQ(blue.globalLethalityMax(), lethality + 0.5f);
    EXPECT_FLOAT_EQ(red.NonControlInfectAttack, 0.25f);
    EXPECT_EQ(blue.NexusSmashedFlag, 1.0f);
    EXPECT_EQ(blue.DominationFlag, 2.0f);
    red.ApplyDeEvolveTech(tech, true);
    EXPECT_FLOAT_EQ(blue.globalLethalityMax(), lethality);
    EXPECT_FLOAT_EQ(red.NonControlInfectAttack, 0.0f);
    EXPECT_EQ(blue.NexusSmashedFlag, 1.0f); // de-evolving leaves the smash where evolving put it
    EXPECT_EQ(blue.DominationFlag, 0.0f);
    ASSERT_EQ(m.game.world.allHistory.size(), 2);
}

TEST(VersusCountry, ANexusOffersItsDnaBubbleTwentyToFortyTurnsAfterTheTimerIsSet) {
    Middle m;
    MPCountry* west = m.game.countries[0]; // red's nexus
    MPWorld& w = m.game.world;
    west->GameUpdate(); // sets the timer only
    EXPECT_TRUE(w.activeNexuses.empty());
    int turns = 1;
    while (w.activeNexuses.empty() && turns < 100) {
        west->GameUpdate();
        turns += 1;
    }
    EXPECT_GE(turns, 21);
    EXPECT_LE(turns, 41);
    EXPECT_EQ(w.activeNexuses[m.game.diseases[0]], west);
    // The nexus setting moved the first disease's climate towards its start country, which has no climate here.
    EXPECT_FLOAT_EQ(m.game.diseases[0]->globalInfectiousnessMax(), 0.0f + 2.0f);
}

TEST(VersusCountry, AnotherDiseasesBenignMimicBringsCureResearchUpToFourPercentOfTheRequirement) {
    struct Case {
        float publicOrder, priority;
        int counter;                // of the mimic's 35 turns, counting down
        std::int64_t mimicInfected; // of a million
        float roll;
        int mimicCount;
        float budget, requirement;
        float research;
    };
    // research = max(order, 0.3) x max(share, 0.7) x (roll + 9) x budget x clamp(priority / 50, 0.1, 2) x
    // (0.4 + 0.6 x the mimic's part run) x (count^1.7 + 1), at most 4% of the requirement.
    const Case cases[] = {
        {0, 25, 35, 100, 0, 0, 1, 1000, 0.378f},    {0.5f, 25, 35, 100, 0, 0, 1, 1000, 0.63f},
        {0, 200, 35, 100, 0, 0, 1, 1000, 1.512f},   {0, 1, 35, 100, 0, 0, 1, 1000, 0.0756f},
        {0, 25, 14, 100, 0, 0, 1, 1000, 0.7182f},   {0, 25, 40, 100, 0, 0, 1, 1000, 0.378f},
        {0, 25, 35, 100, 1, 0, 1, 1000, 0.42f},     {0, 25, 35, 100, 0, 2, 1, 1000, 1.606126f},
        {0, 25, 35, 800000, 0, 0, 1, 1000, 0.432f}, {0, 25, 35, 100, 0, 0, 5000, 1000, 40},
        {0, 25, 35, 100, 0, 0, 5000, 100000, 1890},
    };
    for (const Case& c : cases) {
        Middle m;
        MPLocalDisease& acting = m.Local(0);
        MPLocalDisease& mimic = m.Local(1);
        m.c->govPublicOrder(c.publicOrder);
        m.c->medicalBudget(c.budget);
        m.game.diseases[0]->globalPriority(c.priority);
        m.game.diseases[1]->globalPriority(c.priority);
        m.game.diseases[0]->cureRequirements(c.requirement);
        mimic.benignMimicCounter(c.counter);
        mimic.benignMimicCount = c.mimicCount;
        mimic._controlledInfected(c.mimicInfected);
        acting.localCureResearch(0);
        ScriptedDraws draws({c.roll});
        m.c->CountryBenignMimic(m.game.diseases[0]);
        EXPECT_NEAR(acting.localCureResearch(), c.research, c.research * 1e-5f)
            << c.publicOrder << " " << c.priority << " " << c.counter << " " << c.roll << " " << c.budget;
    }

    // Its own mimic keeps the acting disease's research at nothing; a dead country brings none.
    Middle m;
    m.Local(1).benignMimicCounter(35);
    m.Local(0).localCureResearch(7);
    m.Local(0).benignMimicCounter(3);
    m.c->CountryBenignMimic(m.game.diseases[0]);
    EXPECT_EQ(m.Local(0).localCureResearch(), 0);
    m.Local(0).benignMimicCounter(0);
    m.Local(0).localCureResearch(7);
    m.c->deadPercent(1);
    m.c->CountryBenignMimic(m.game.diseases[0]);
    EXPECT_EQ(m.Local(0).localCureResearch(), 7);
}

TEST(VersusDisease, FreeDnaComesEverySevenToFourteenTurnsButNotAtTurnZero) {
    Middle m;
    MPDisease& d = *m.game.diseases[0];
    const std::vector<int> paid = TurnsThatPayOnePoint(m.game.world, d, 1200);
    ASSERT_GT(paid.size(), 80u);
    EXPECT_GE(paid.front(), 7);
    EXPECT_LE(paid.front(), 14);
    EXPECT_EQ(Gaps(paid), Span(7, 14));
}

TEST(VersusCountry, TheNexusDnaTimerIsSetToEachOfTwentyToFortyTurns) {
    Middle m;
    MPCountry* west = m.game.countries[0]; // red's nexus
    MPWorld& w = m.game.world;
    std::vector<int> bubbles;
    for (int turn = 1; turn <= 10000; ++turn) {
        w.activeNexuses.clear();
        west->GameUpdate();
        w.ClearVehicles();
        if (!w.activeNexuses.empty()) {
            bubbles.push_back(turn);
        }
    }
    ASSERT_GT(bubbles.size(), 200u);
    EXPECT_EQ(Gaps(bubbles), Span(20, 40));
}

TEST(VersusDisease, AWormDiseaseOffersNoDnaBubbleWithinTwentyFiveTurnsOfItsLastWormBubble) {
    // A cure far along makes every roll place the bubble, wherever the rules let the roll happen.
    for (const WormPause& c : wormPauses) {
        Middle m;
        MPDisease& d = *m.game.diseases[0];
        d.diseaseType(c.type);
        m.game.world.DiseaseTurn(50);
        m.game.world.ClearBonusIcons();
        d.wormBubbleLastDay(50 - c.sinceWormBubble);
        d.cureCompletePercent(20);
        d.evoPointsPrevTurn(d.evoPoints());
        d.infectedCountries = {m.game.countries[0]};
        d.GameUpdate();
        EXPECT_EQ(BonusIconsOf(m.game.world, EBonusIconType::DNA), c.bubble ? 1 : 0)
            << int(c.type) << " " << c.sinceWormBubble;
    }
}
