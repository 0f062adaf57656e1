/*
 * Checks the two-player rules one at a time: a test puts the world into a state by hand, runs a
 * single method and compares the outcome with numbers worked out beforehand. Most tests build a
 * fresh fixture game for every case, because counters, gems and vehicles left by one case would
 * change the next. Where a rule rolls dice, the rolls are scripted after the game is set up, so
 * that the set-up cannot use them up. Case tables put values on both sides of a bound to fix
 * whether the bound itself counts. Several tests hand the fixture type to shared templates, which
 * reach the game through its small accessors.
 */
#include "TwoPlayerRules.h"
#include "VersusGame.h"
#include "model/Gems.h"
#include "model/TestModel.h"
#include "model/Vehicle.h"
#include "sim_versus/MPGameStats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

using versus_test::AIGameHost;
using versus_test::SeededDraws;
using versus_test::VersusGame;
using Pop = EPopulationType;

namespace {
/// A quiet game (nothing spreads by itself) and the two diseases' state in the middle country, which neither
/// started in.
struct Middle {
    // All rates are 0, but the game still seeds its starting countries: the first disease in west,
    // the second in south. The middle country therefore begins with nobody infected.
    Middle() : game({0, 0, 0}, {0, 0, 0}) {}
    MPDisease& D(int i) { return *game.diseases[std::size_t(i)]; }
    // Without a country this means the middle one. The cast is unchecked, so it relies on the
    // versus world creating its own kind of local disease for each pair of country and disease.
    MPLocalDisease& Local(int disease, MPCountry* where = nullptr) {
        return *static_cast<MPLocalDisease*>(D(disease).GetLocalDisease(where == nullptr ? c : where));
    }
    // Index 0 gives west and any other index gives south, matching where the game's constructor
    // sets the two nexuses. Change both together.
    MPLocalDisease& Nexus(int i) { return Local(i, game.countries[i == 0 ? 0 : 3]); }
    MPCountry* West() { return game.countries[0]; }
    MPCountry* East() { return game.countries[2]; }
    /// West's one air route, which goes to east.
    TravelRoute& AirRoute(MPCountry* to) {
        // The argument selects nothing: asking for another country fails the expectation, yet the
        // route to east is still returned.
        EXPECT_EQ(to, East());
        return *West()->airRoutes.front();
    }
    void Reach(MPCountry* country) { country->TransferInfected(1, &D(0)); }
    static constexpr bool platformDraws = true;
    static inline const std::vector<int> carriedFromEast{}; // nobody there
    // Moves people in the middle country only and passes on what the transfer returns. The last
    // argument is the share of a lethal attack's dead that is credited to the defending disease.
    double Move(double n, Pop from, int disease, Pop to, double k = 0) {
        return c->TransferPopulation(n, from, game.diseases[disease], to, k);
    }
    // The order of these members matters. The draws are seeded before the game is built, the game
    // exists before its middle country is looked up, and destruction runs the other way, so the
    // world is cleared while the draws are still in place.
    SeededDraws draws{4};
    VersusGame game;
    MPCountry* c = game.countries[1];
};
} // namespace

TEST(VersusTransfer, WholePeopleMoveAndAFractionWaits) {
    Middle m;
    MPLocalDisease& red = m.Local(0);
    // Three moves of 0.4 add up to 0.4, 0.8 and 1.2, so the first whole person falls ill on the
    // third. The waiting part stays inside the model: each call returns 0 and not the fraction.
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
    // One infected plus the healthy must still make the original million; a person lost or doubled
    // by the move there and back would show here.
    EXPECT_EQ(m.c->healthyPopulation() + red._controlledInfected(), m.c->originalPopulation());
    // Not a number moves nothing and leaves the pipe usable.
    EXPECT_EQ(m.Move(std::nan(""), Pop::HEALTHY, 0, Pop::INFECTED), 0.0);
    // One infected plus two makes three. Had the earlier value been added to the waiting fraction,
    // the sum would have stayed not a number and this move could not have worked.
    EXPECT_EQ(m.Move(2, Pop::HEALTHY, 0, Pop::INFECTED), 0.0);
    EXPECT_EQ(red._controlledInfected(), 3);
}

TEST(VersusTransfer, AnImmuneShockInfectsMoreWhereTheOtherDiseaseIs) {
    Middle m;
    m.Local(0).immuneShockCounter(1);
    // The counter only has to be running. With no blue infected here, ten people asked for become
    // 17, a factor of 1.7.
    m.Move(10, Pop::HEALTHY, 0, Pop::INFECTED);
    EXPECT_EQ(m.Local(0)._controlledInfected(), 17);
    m.Move(100, Pop::HEALTHY, 1, Pop::INFECTED);
    // With 100 people now under blue, the same ten become 40, a factor of 4, on top of the 17
    // already there.
    m.Move(10, Pop::HEALTHY, 0, Pop::INFECTED);
    EXPECT_EQ(m.Local(0)._controlledInfected(), 17 + 40);
}

TEST(VersusTransfer, SharedPeopleAreAttackedKilledAndCuredBetweenTheTwoDiseases) {
    Middle m;
    MPLocalDisease& red = m.Local(0);
    MPLocalDisease& blue = m.Local(1);
    // Blue holds everyone left alive here; red can only reach them as its uncontrolled infected.
    m.c->healthyPopulation(0);
    // The counts are written straight into the records to reach a state that ordinary moves would
    // take many steps to build. The healthy count, blue's infected and red's uninfected must
    // agree, since the transfer works from all three.
    blue.Fields()._controlledInfected = 1000;
    red.Fields().uninfectedPopulation = 1000;
    EXPECT_EQ(m.c->TransferInfected(10, m.game.diseases[0]), 0.0);
    EXPECT_EQ(red._controlledInfected(), 0);
    EXPECT_EQ(red.uncontrolledInfected(), 10);
    // With an attack the factor grows (1 + 2 x 1), but never past what blue holds.
    m.game.diseases[0]->NonControlInfectAttack = 1;
    // The factor of 3 turns ten into 30, which join the ten already shared: 40.
    m.Move(10, Pop::HEALTHY, 0, Pop::INFECTED);
    EXPECT_EQ(red.uncontrolledInfected(), 40);
    // Blue is cut to 50, so another 30 on top of 40 would make 70 but stops at 50. Red's
    // uncontrolled infected are people blue holds, so there can never be more of them than blue
    // has.
    blue.Fields()._controlledInfected = 50;
    m.Move(10, Pop::HEALTHY, 0, Pop::INFECTED);
    EXPECT_EQ(red.uncontrolledInfected(), 50);

    // A lethal attack that credits half of the dead to the defender.
    m.Move(10, Pop::INFECTED_SHARED, 0, Pop::DEAD, 0.5);
    // The ten dead were counted by both diseases, so both counts fall from 50 to 40, while the
    // country gains ten dead and not twenty. The share of 0.5 gives each disease five kills.
    EXPECT_EQ(red.uncontrolledInfected(), 40);
    EXPECT_EQ(blue._controlledInfected(), 40);
    EXPECT_EQ(m.c->deadPopulation(), 10);
    EXPECT_EQ(red.killedPopulation(), 5);
    EXPECT_EQ(blue.killedPopulation(), 5);

    // Blue's cure leaves the people red also carries ill, now under red.
    m.Move(40, Pop::INFECTED, 1, Pop::HEALTHY);
    // Blue loses all 40, but none becomes healthy: they were the same 40 that red held as
    // uncontrolled, and they move to red's controlled count.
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
    // West has a million people and 999400 of them carry blue, which leaves 600 without it. Of
    // 1000 red passengers at least 400 must then carry blue as well. The list is in the order of
    // the diseases.
    EXPECT_EQ(*flight->infected, (std::vector<int>{1000, 400}));
    EXPECT_EQ(m.game.diseases[0]->GetActiveAbilityUse(EAbilityType::unscheduled_flight), 1);

    // Landing: the flying disease's counter adds ten a turn of it, then the flight raises the counter.
    auto& redEast = *static_cast<MPLocalDisease*>(m.game.diseases[0]->GetLocalDisease(east));
    // A counter already running is what gives the landing its bonus; at 0 there would be nothing
    // to add.
    redEast.unscheduledFlightCounter(3);
    east->VehicleArrived(*flight, 0);
    // The 1000 passengers gain 3 x 10 = 30. The bonus uses the counter as it was before this
    // landing: had the rise of 14 come first, 17 x 10 would have given 1170. Blue, which is not
    // the acting disease, lands its bare 400.
    EXPECT_EQ(redEast._controlledInfected(), 1030);
    EXPECT_EQ(static_cast<MPLocalDisease*>(m.game.diseases[1]->GetLocalDisease(east))->_controlledInfected(), 400);
    EXPECT_EQ(redEast.unscheduledFlightCounter(), 3 + 14);

    // A nuke leaves at once too, and its landing moves nobody by itself.
    m.game.world.ClearVehicles();
    // The vehicles were cleared just before, so the one vehicle found next must be the nuke and
    // not the earlier flight.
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
    // Only blue's five are loaded and no acting disease is set, so blue in east goes from 400 to
    // 405.
    plane->AddInfected(*m.game.diseases[1], 5);
    east->VehicleArrived(*plane, 0);
    EXPECT_EQ(static_cast<MPLocalDisease*>(m.game.diseases[1]->GetLocalDisease(east))->_controlledInfected(), 405);
}

// A route runs both ways; a closed airport or port at its far end stops it in either direction.
TEST(VersusTravel, AClosedAirportOrPortAtEitherEndStopsItsRoute) {
    for (const bool air : {true, false}) {
        for (const bool closed : {false, true}) {
            SCOPED_TRACE(testing::Message() << (air ? "air" : "sea") << (closed ? " closed" : " open"));
            // The same seed is used for all four runs, so an open and a closed run differ in the
            // closed airport or port and not in their starting draws.
            SeededDraws draws{4};
            VersusGame game({0, 0, 0}, {0, 0, 0});
            // The pairs follow the game's two routes: by air from west to east, by sea from middle
            // to south. Only the far end is ever closed, which shows that the near end also stops
            // sending.
            MPCountry* near = game.countries[air ? 0 : 1];
            MPCountry* far = game.countries[air ? 2 : 3];
            if (closed) {
                air ? far->airportStatus(false) : far->portStatus(false);
            }
            // Ten turns are as many as can be played without any chance of the game ending, since
            // the winner is first checked on turn eleven.
            game.Play(10);
            // Arrivals at both ends are counted because the direction of a trip is drawn, so an
            // open route may deliver to either country.
            const auto trips = std::count_if(game.arrivals.begin(), game.arrivals.end(),
                                             [&](const Country* c) { return c == near || c == far; });
            EXPECT_EQ(trips > 0, !closed) << trips;
        }
    }
}

TEST(VersusWinner, TheCheckWaitsForTurnElevenAndTheEarlierDiseaseWinsATie) {
    Middle m;
    MPWorld& w = m.game.world;
    // One infected and two healthy meet the state that ends the game with few people left. Both
    // diseases get the same totals, so both score 1 + 5 = 6 and only their order can decide.
    for (MPDisease* d : m.game.diseases) {
        d->mData.totalInfected = 1;
        d->mData.totalHealthy = 2;
        d->mData.totalDead = 5;
    }
    // On turn ten the totals already call for an end, so the refusal comes from the turn number
    // alone.
    w.DiseaseTurn(10);
    EXPECT_FALSE(w.MPCheckWinner());
    w.DiseaseTurn(11);
    EXPECT_TRUE(w.MPCheckWinner());
    EXPECT_EQ(w.winner, m.game.diseases[0]);
    EXPECT_TRUE(w.gameWon);
    EXPECT_EQ(w.gameEndResult, EndGameResult::Dead);
    EXPECT_EQ(w.turnsUntilGameEnd, 0);
    // The days are lowered once although the check was called twice: the call on turn ten returned
    // before reaching them.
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
    // No pause time is set on any of the three gems in this test. What sets the first apart is
    // that it smashes; the other two carry bonuses that would be visible if they were still
    // counted.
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
    // Were the third gem's factor of 5 still counted, this would be 10, and the second gem's 4
    // would show in the lethality below. The conversion makes a copy, because a packed field
    // cannot be bound to the reference the comparison takes.
    EXPECT_EQ(double(m.Local(0).Fields().gemBonusInfectivityMultiplier), 2.0);
    EXPECT_EQ(double(m.Local(0).Fields().gemBonusLethality), 0.0);
    EXPECT_EQ(double(m.Local(0).Fields().gemBonusLocalConditionMultiplierMax), 3.0);
    // A removed gem is no longer active but its country may still list it; it lives until the world is cleared,
    // which lets the gems go before the countries.
    w.RemoveGemEffect(b);
    // Only the removed gem leaves the active list. The smashing gem and the other destroyed one
    // stay, so being destroyed and being removed are separate steps.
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
    // Each row gives the stored count, the count written and the count read back. Over 5 or 0, a
    // negative write becomes 0; over -2, the write of -3 goes in as it is. A positive write is
    // kept in either case.
    for (const auto& [stored, written, read] : {std::tuple{5, -3, 0}, {-2, -3, -3}, {-2, 7, 7}, {0, -1, 0}}) {
        // The starting value goes straight into the record, since the property would apply the
        // very rule under test and could not store a negative count there.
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
             // A fungus whose spore tick stands at 0 is due to release its spores on the next
             // update, which asks the map to show them.
             m.game.diseases[0]->diseaseType(EDiseaseType::FUNGUS);
             m.game.diseases[0]->fungusSporeTick(0);
             m.game.diseases[0]->GameUpdate();
         }},
        {"nexus found",
         [](Middle& m) {
             // The tapped country must be the other disease's nexus. Red taps the bubble and blue
             // is the one marked as smashed.
             m.c->diseaseNexus = m.game.diseases[1];
             BonusIcon found(m.game.diseases[0], m.c, EBonusIconType::NEXUS_FOUND);
             m.game.diseases[0]->OnBonusIconClicked(found);
             EXPECT_EQ(m.game.diseases[1]->NexusSmashedFlag, 1);
         }},
        {"nuke bubble",
         [](Middle& m) {
             // The nuke bubble touches the map only if its disease is the local player's, so the
             // host has to be told who that is first.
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
             // The mimic is started first so that there is one to end; the ending is then called
             // directly instead of waiting for its turns to pass.
             m.Local(0).BenignMimic();
             m.Local(0).BenignMimicEnd();
         }},
    };
    for (const auto& [what, act] : cases) {
        SCOPED_TRACE(what);
        Middle m;
        // Building the game may already have asked for placeholders. They are cleared so that what
        // is found afterwards was asked for by the act itself.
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
        // The two cases fail different conditions. Without a replay the bubble belongs to blue,
        // who is not the local player; during a replay it belongs to red, who is.
        MPDisease* owner = m.game.diseases[replaying ? 0 : 1];
        BonusIcon nuke(owner, m.c, EBonusIconType::NUKE);
        owner->OnBonusIconClicked(nuke);
        EXPECT_FALSE(m.game.host.placeholders.contains("CInterfaceManager.instance")) << replaying;
    }
}

TEST(VersusLocalDisease, TheFirstToInfectACountryIsMarkedAndTimersRunOut) {
    Middle m;
    // Blue both infects and updates before red does, because the mark for being first is given
    // during the update.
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
    // East needs somebody infected, or the first update would end the shock at once.
    east->TransferInfected(5, m.game.diseases[0]);
    red.ImmuneShock();
    for (int turn = 0; turn < 13; ++turn) {
        red.GameUpdate();
        // The counter reads 2 after the first update and 14 after the thirteenth, so the shock
        // begins at 1 and each update adds one.
        EXPECT_EQ(red.immuneShockCounter(), turn + 2);
    }
    red.GameUpdate();
    EXPECT_EQ(red.immuneShockCounter(), 0); // reaching 15, past the 14 turns, ends the shock
    red.BenignMimic();
    // The mimic is red's, but the extra attack is stored on blue's local disease. The end of the
    // mimic has to take it back from there.
    EXPECT_EQ(blue.LocalNonControlInfectAttack, 4);
    // The number is far larger than the country, so it empties east of red's infected whatever
    // their count has become.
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
        // A new controller has no target yet, so each of the twenty rounds makes and logs its own
        // choice. One controller kept through the loop could hold on to its first target.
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
    // All 100 that red controls are covered by blue's 150 uncontrolled, so they count as shared
    // and none as single. Red's own seven uncontrolled are shared too: 100 + 7 = 107.
    EXPECT_EQ(stats.totalShared, 107u);
}

TEST(VersusDisease, BubblesPayTheirDnaOnTheDecidingPeerOnly) {
    Middle m;
    MPDisease& red = *m.game.diseases[0];
    MPDisease& blue = *m.game.diseases[1];
    // Taps a new bubble and returns only the change in points, so that earlier payments in the
    // test do not matter to later ones.
    const auto click = [&](EBonusIconType type, Country* where) {
        BonusIcon icon(&red, where, type);
        const int before = red.evoPoints();
        red.OnBonusIconClicked(icon);
        return red.evoPoints() - before;
    };
    // The boost is the most this bubble can pay here, and the payment uses it up, as the 0 checked
    // below shows.
    red.evoBoost(3);
    const int dna = click(EBonusIconType::DNA, m.c);
    EXPECT_GE(dna, 1);
    EXPECT_LE(dna, 3);
    EXPECT_EQ(red.evoBoost(), 0);
    EXPECT_EQ(red.dnaPointsGained(), dna);
    EXPECT_TRUE(testenv::Messages().filter(QStringLiteral("] - [seed:4], b.d:") + red.name + ", b.t:DNA").size() == 1);
    red.globalSeverity(0); // no severity: the infection bubble pays its floor of 1
    EXPECT_EQ(click(EBonusIconType::INFECT, m.c), 1);
    // The bubble pays 2 by itself, and the modifier of 3 brings it to 5.
    red.nexusBubbleDnaModifier = 3;
    EXPECT_EQ(click(EBonusIconType::NEXUS_DNA, m.c), 5);
    // Smashing the other disease's nexus pays 15 and the genes' modifiers, and marks the other's nexus smashed.
    red.nexusYouSmashDnaModifier = 2;
    blue.nexusOpponentSmashDnaModifier = 1;
    // South is blue's nexus. The sum is 15 + 2 from red's modifier + 1 from blue's = 18, so genes
    // on both sides count.
    EXPECT_EQ(click(EBonusIconType::NEXUS_FOUND, m.game.countries[3]), 18);
    EXPECT_EQ(blue.NexusSmashedFlag, 1.0f);
    // The cure bubble's bonus goes to the console only: the replay keeps the tap's own line and no points line.
    red.blueBubbleBonusDNA(true);
    // Emptied so that the two searches below see only the lines written by this one tap.
    m.game.host.replay.clear();
    const int bonus = click(EBonusIconType::CURE, m.c);
    EXPECT_GE(bonus, 2);
    EXPECT_LE(bonus, 5);
    const QString replay = m.game.host.replay.join(u'|');
    EXPECT_TRUE(replay.contains(QStringLiteral("OnBonusIconClicked[CURE"))) << replay.toStdString();
    EXPECT_FALSE(replay.contains(QStringLiteral("----evoPoints:"))) << replay.toStdString();

    // The other side of a network game waits for the deciding peer's points.
    struct Peer : AIGameHost {
        // Building this host runs its base constructor, which opens a new scope, so the model asks
        // this host from here on. It is declared after the fixture and so goes first, leaving the
        // game's own host in place when the world is cleared.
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
    // The changes do not all land on the same disease. The lethality, the smashed nexus and the
    // domination flag go to blue, while the infect attack stays with red, who evolves the
    // technology.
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
    // Evolving and de-evolving each leave an entry in the world's history.
    ASSERT_EQ(m.game.world.allHistory.size(), 2);
}

TEST(VersusCountry, ANexusOffersItsDnaBubbleTwentyToFortyTurnsAfterTheTimerIsSet) {
    Middle m;
    MPCountry* west = m.game.countries[0]; // red's nexus
    MPWorld& w = m.game.world;
    west->GameUpdate(); // sets the timer only
    EXPECT_TRUE(w.activeNexuses.empty());
    // Starts at 1 for the update above, which only set the timer. A timer of 20 to 40 turns
    // therefore shows its bubble on update 21 to 41. The bound of 100 in the loop makes a bubble
    // that never comes a failure and not an endless run.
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
        // The research belongs to the first disease, while the counter, the count of mimics and
        // the infected share are read from the second one's state in the same country.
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
        // Created after the game, because the fixture puts its own seeded draws in place first.
        // The single number given is the roll in the formula.
        ScriptedDraws draws({c.roll});
        m.c->CountryBenignMimic(m.game.diseases[0]);
        // The tolerance follows the size of the result, as the expected values run from 0.0756 to
        // 1890 and one fixed margin could not suit both.
        EXPECT_NEAR(acting.localCureResearch(), c.research, c.research * 1e-5f)
            << c.publicOrder << " " << c.priority << " " << c.counter << " " << c.roll << " " << c.budget;
    }

    // Its own mimic keeps the acting disease's research at nothing; a dead country brings none.
    Middle m;
    m.Local(1).benignMimicCounter(35);
    m.Local(0).localCureResearch(7);
    m.Local(0).benignMimicCounter(3);
    m.c->CountryBenignMimic(m.game.diseases[0]);
    // The acting disease's own mimic resets the 7 to 0. In the dead country further down the 7
    // stays, as research there is left untouched and not reset.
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
    // With gaps of at most 14 turns, 1200 turns hold at least 85 payments. The test stops here if
    // there are too few, since the first element is read next.
    ASSERT_GT(paid.size(), 80u);
    EXPECT_GE(paid.front(), 7);
    EXPECT_LE(paid.front(), 14);
    // The comparison is for equality, so a length from 7 to 14 that never turned up fails just as
    // one outside the range does.
    EXPECT_EQ(Gaps(paid), Span(7, 14));
}

TEST(VersusCountry, TheNexusDnaTimerIsSetToEachOfTwentyToFortyTurns) {
    Middle m;
    MPCountry* west = m.game.countries[0]; // red's nexus
    MPWorld& w = m.game.world;
    std::vector<int> bubbles;
    for (int turn = 1; turn <= 10000; ++turn) {
        // Emptied before each update so that a nexus found afterwards was offered on this very
        // turn. One left in the list would be counted again on every later turn.
        w.activeNexuses.clear();
        west->GameUpdate();
        w.ClearVehicles();
        if (!w.activeNexuses.empty()) {
            bubbles.push_back(turn);
        }
    }
    // Gaps of at most 40 turns make some 250 bubbles in 10000 turns, enough for each of the 21
    // possible lengths to turn up.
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
        // The points of the last turn are set equal to the present ones, because a bubble is
        // offered only on a turn in which they have not changed.
        d.evoPointsPrevTurn(d.evoPoints());
        // Leaves one country in which a bubble can be placed, so the count that follows is either
        // 0 or 1.
        d.infectedCountries = {m.game.countries[0]};
        d.GameUpdate();
        EXPECT_EQ(BonusIconsOf(m.game.world, EBonusIconType::DNA), c.bubble ? 1 : 0)
            << int(c.type) << " " << c.sinceWormBubble;
    }
}

namespace {
using testenv::SteeredDraws;
using Draw = SteeredDraws::Draw;

// The tables fill this by position: infected, healthy, dead, zombies. Reordering the fields would
// still compile but would change the meaning of every case.
struct Totals {
    EDiseaseType type;
    std::int64_t infected, healthy, dead, zombie;
};
void SetTotals(MPDisease& d, const Totals& t) {
    d.diseaseType(t.type);
    d.totalInfected(t.infected);
    d.totalHealthy(t.healthy);
    d.totalDead(t.dead);
    d.totalZombie(t.zombie);
}
} // namespace

TEST(VersusWinner, EachGameOverStateHoldsOnlyPastItsBound) {
    constexpr auto B = EDiseaseType::BACTERIA, G = EDiseaseType::GREVIK;
    // Far from every bound, so a disease with these totals can neither end the game nor hide the
    // other's state.
    const Totals quiet{EDiseaseType::VIRUS, 1000, 1000, 0, 0};
    struct Board {
        Totals first, second;
        std::int64_t controlled; // the controlled infected of the whole world
        int turn;                // the first disease's own turn
        bool cured, horde;
    };
    // Ending and deciding are separate: a game can end without a winner. The description is
    // compared only as far as it is written here, so a case may give just its beginning.
    struct Outcome {
        bool ends, decided;
        std::optional<EndGameResult> result; // none: left as it was
        int winner;                          // -1: none
        const char* description;
    };
    struct Case {
        const char* what;
        Board board;
        Outcome outcome;
    };
    const Outcome goesOn{false, false, {}, -1, ""};
    // The population is 4000000, so state D needs more than 3999995 infected and dead together:
    // 3999000 + 996 passes and 3999000 + 995 does not. State C allows at most two infected and two
    // healthy, and state F at most four controlled infected in the world.
    const Case cases[] = {
        {"C at two and two",
         {{B, 2, 2, 0, 0}, quiet, 200, 5, false, false},
         {true, true, EndGameResult::Dead, 1,
          "!!GAME OVER STATE[C] - NO INFECTED LEFT!! Disease[red] has 2 infected and 2 healthy"}},
        {"three infected", {{B, 3, 2, 0, 0}, quiet, 200, 5, false, false}, goesOn},
        {"three healthy", {{B, 2, 3, 0, 0}, quiet, 200, 5, false, false}, goesOn},
        // A worm scores its controlled infected and kills: 1, below the 2 of the first disease.
        {"C against a worm",
         {{B, 2, 2, 0, 0}, {EDiseaseType::TOLVAN, 1000, 1000, 1000, 0}, 200, 5, false, false},
         {true, true, EndGameResult::Dead, 0, "!!GAME OVER STATE[C]"}},
        {"D past the population less 5",
         {{B, 3999000, 10, 996, 0}, quiet, 200, 5, false, false},
         {true, true, EndGameResult::Infected, 0,
          "!!GAME OVER STATE[D] - WORLD INFECTED!! Disease[red] has 3999000 infected and 996 dead"}},
        {"D at the population less 5", {{B, 3999000, 10, 995, 0}, quiet, 200, 5, false, false}, goesOn},
        {"F with 4 infected left",
         {quiet, quiet, 4, 2, false, false},
         {true, false, EndGameResult::Dead, -1, "!!GAME OVER STATE[F] - NO INFECTED LEFT!!"}},
        {"F cured", {quiet, quiet, 4, 2, true, false}, {true, false, EndGameResult::Cured, -1, "!!GAME OVER STATE[F]"}},
        {"F with 5 infected left", {quiet, quiet, 5, 2, false, false}, goesOn},
        {"F in the first turn", {quiet, quiet, 4, 1, false, false}, goesOn},
        // The state still sets the result while it waits for the hordes.
        {"F while a horde walks",
         {quiet, quiet, 4, 2, false, true},
         {false, false, EndGameResult::Dead, -1, "!!GAME OVER STATE[F]"}},
        {"A",
         {{G, 0, 0, 0, 5}, quiet, 200, 5, false, false},
         {true,
          true,
          {},
          1,
          "!!GAME OVER STATE[A] - NO INFECTED AND NO HEALTHY LEFT!! Disease[red] has 0 infected and 0 healthy"}},
        {"B",
         {{G, 0, 7, 0, 0}, quiet, 200, 5, false, false},
         {true,
          false,
          {},
          -1,
          "!!GAME OVER STATE[B] - NO INFECTED AND NO ZOMBIES LEFT!! Disease[red] has 0 infected and 7 healthy"}},
        {"zombies left", {{G, 0, 7, 0, 3}, quiet, 200, 5, false, false}, goesOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Middle m;
        MPWorld& w = m.game.world;
        MPDisease& red = *m.game.diseases[0];
        MPDisease& blue = *m.game.diseases[1];
        SetTotals(red, c.board.first);
        SetTotals(blue, c.board.second);
        // These two feed the worm's score, 0 + 1 = 1. Its 1000 infected and 1000 dead would
        // otherwise beat the first disease's 2.
        blue.totalControlledInfected(0);
        blue.totalKilled(1);
        red.turnNumber(c.board.turn);
        blue.turnNumber(0);
        red.cureFlag(c.board.cured);
        // The starting infected in west and south would add to the world's sum. Clearing the
        // others and writing the wanted number into west makes the sum exactly the board's.
        m.Local(0).Fields()._controlledInfected = 0;
        static_cast<MPLocalDisease*>(red.GetLocalDisease(m.game.countries[0]))->Fields()._controlledInfected =
            c.board.controlled;
        static_cast<MPLocalDisease*>(blue.GetLocalDisease(m.game.countries[3]))->Fields()._controlledInfected = 0;
        if (c.board.horde) {
            auto horde = Vehicle::Create();
            horde->type = EVehicleType::ZombieHorde;
            // The horde has to be tracked by the world, as state F waits for as long as one is on
            // its way.
            w.TrackHorde(horde);
        }
        // Kept for states A and B, which end the game without touching the result.
        const EndGameResult before = w.gameEndResult;
        w.DiseaseTurn(11);
        EXPECT_EQ(w.MPCheckWinner(), c.outcome.ends);
        EXPECT_EQ(w.gameEnded, c.outcome.ends);
        EXPECT_EQ(w.gameWon, c.outcome.decided);
        EXPECT_EQ(w.gameEndResult, c.outcome.result.value_or(before));
        EXPECT_EQ(w.winner, c.outcome.winner < 0 ? nullptr : m.game.diseases[std::size_t(c.outcome.winner)]);
        EXPECT_EQ(w.gameOverDescription.left(qsizetype(std::strlen(c.outcome.description))),
                  QLatin1String(c.outcome.description))
            << w.gameOverDescription.toStdString();
        EXPECT_EQ(red.daysToGameWin(), INT_MAX - 1); // lowered whatever the outcome
    }

    // The first ending turn starts the countdown, at 5 after the first disease's zombie day; each later one lowers it
    // to 0. A disease nine days from a win has its event counter cleared.
    Middle m;
    MPDisease& red = *m.game.diseases[0];
    SetTotals(red, {B, 2, 2, 0, 0});
    red.zday(true);
    red.daysToGameWin(10);
    int turn = 11;
    // The second 0 shows that the countdown stops there and does not turn negative.
    for (const int left : {5, 4, 3, 2, 1, 0, 0}) {
        red.recentEventCounter(7);
        m.game.world.DiseaseTurn(turn);
        EXPECT_TRUE(m.game.world.MPCheckWinner());
        EXPECT_EQ(m.game.world.turnsUntilGameEnd, left) << turn;
        // The first check finds ten days left and keeps the 7, then lowers the days to nine. From
        // the second check on, nine or fewer are found and the counter is cleared, although it is
        // set to 7 again before every check.
        EXPECT_EQ(red.recentEventCounter(), turn == 11 ? 7 : 0) << turn;
        turn += 1;
    }
}

TEST(VersusDisease, ADnaBubbleNeedsTurnElevenAStillTurnAndARollBelowItsChance) {
    two_player::ExpectDnaBubbles<Middle>();
}

namespace {
// Moves the turn on once the whole game has been built, so a test that creates its fixture by type
// alone starts at turn 20.
struct AtTurnTwenty : Middle {
    AtTurnTwenty() { game.world.DiseaseTurn(20); }
};
} // namespace

TEST(VersusDisease, EachBubblePaysTheDnaItsDrawsGive) {
    using two_player::Infect, two_player::Library, two_player::Unit;
    two_player::ExpectBubblePays<AtTurnTwenty>({
        {"DNA negative orange drawn at", EBonusIconType::DNA, two_player::Orange(-2), {{1, 4, 2}, {0, 8, 2}}, 2},
        {"infect red below", EBonusIconType::INFECT, Infect(1.45f, 3), {Library(Unit(1)), {0, 13, 2}}, 3},
        {"infect negative red below", EBonusIconType::INFECT, Infect(1.45f, -3), {Library(Unit(1)), {0, 12, 2}}, 1},
        {"nexus found",
         EBonusIconType::NEXUS_FOUND,
         [](MultiDisease& d, MultiDisease& other) {
             // Together 15 + 2 + 1 + 6 = 24, the 6 being the whole part of 0.33 x 20. Rounding to
             // the nearest instead would pay 25.
             d.nexusYouSmashDnaModifier = 2;
             other.nexusOpponentSmashDnaModifier = 1;
             d.nexusBonusTimeModifier = 0.33f; // 6.6 at turn 20, truncated
         },
         {},
         24},
        {"nexus DNA",
         EBonusIconType::NEXUS_DNA,
         [](MultiDisease& d, MultiDisease&) { d.nexusBubbleDnaModifier = 3; },
         {},
         5},
    });
}

TEST(VersusDisease, ControlValuesDoubleAWinningAttackAndStayWithinTheirBounds) {
    two_player::ExpectControls<Middle>(false);
}

TEST(VersusDisease, TheTurnACureIsFinishedGivesTheOtherDiseaseTenDna) {
    two_player::ExpectTenDnaForTheOtherOnTheCuresTurn<Middle>();
}

TEST(VersusDisease, ABenignMimicCostsMoreByTheResearchFocus) {
    struct Case {
        float focus;
        EAbilityType type;
        float extra;
    };
    // The ceiling of the focus x 4, for a benign mimic only and only while the focus is above 0.
    const Case cases[] = {{0.2f, EAbilityType::benign_mimic, 1},   {0.45f, EAbilityType::benign_mimic, 2},
                          {0.99f, EAbilityType::benign_mimic, 4},  {0, EAbilityType::benign_mimic, 0},
                          {-0.45f, EAbilityType::benign_mimic, 0}, {0.45f, EAbilityType::immune_shock, 0}};
    for (const Case& c : cases) {
        Middle m;
        MPDisease& red = *m.game.diseases[0];
        ActiveAbility ability;
        ability.aaCost = 10;
        red.researchFocusMod(0);
        // The cost without any focus is taken first, so that the difference holds the surcharge
        // alone, whatever else goes into the price.
        const float base = red.GetActiveAbilityCost(ability, c.type);
        red.researchFocusMod(c.focus);
        EXPECT_FLOAT_EQ(red.GetActiveAbilityCost(ability, c.type) - base, c.extra) << c.focus;
    }
}

TEST(VersusTravel, ARouteAdvancesByItsFrequencyTimesTheShareAliveAndLeavesAtOne) {
    two_player::ExpectRoutesToAdvance<Middle>();
}

TEST(VersusLocalDisease, ACurePlaneNeedsTwentyTurnsAndARollBelowTheDiseasesWeight) {
    struct Case {
        int since;
        float awareness, order;
        bool cured;
        float unit; // the roll is 1.3 x unit
        bool drawn;
        int after;
    };
    // The weight: (2 x 100000 dead + 200000 infected) / 4 million x priority 100 / 100 = 0.1.
    const Case cases[] = {
        {21, 0.6f, 0.5f, false, 0.07f, true, 0}, {21, 0.6f, 0.5f, false, 0.08f, true, 22},
        {20, 0.6f, 0.5f, false, 0, false, 21},   {21, 0.5f, 0.5f, false, 0, false, 22},
        {21, 0.6f, 0, false, 0, false, 22},      {21, 0.6f, 0.5f, true, 0, false, 21},
    };
    for (const Case& c : cases) {
        Middle m;
        MPDisease& red = *m.game.diseases[0];
        red.superCureCountry(m.c);
        red.globalAwareness(c.awareness);
        red.globalPriority(100);
        red.totalDead(100000);
        red.totalInfected(200000);
        red.cureFlag(c.cured);
        m.c->publicOrder(c.order);
        m.Local(0).Fields().turnsSinceBluePlane = c.since;
        SteeredDraws draws({SteeredDraws::Unit(c.unit)}, {});
        m.Local(0).GameUpdate();
        // Tells whether the roll was used at all. This separates a plane that lost its roll from
        // one that was never considered, as both leave the counter at 22.
        EXPECT_EQ(draws.Done(), c.drawn) << c.since << " " << c.unit;
        EXPECT_EQ(m.Local(0).Fields().turnsSinceBluePlane, c.after) << c.since << " " << c.unit;
    }
}

TEST(VersusDeath, ALethalAttackKillsItsShareOfTheKilledTimesTheAttack) {
    two_player::ExpectLethalAttacks<Middle>();
}

TEST(VersusDeath, AnImmuneShockKillsTheCubeOfItsCounterAndSplitsTheToll) {
    two_player::ExpectImmuneShocks<Middle>();
}

TEST(VersusTransfer, NewInfectionsTakeTheHealthyShareFirstAndTheOtherDiseasesPeopleAfter) {
    two_player::ExpectNewInfections<Middle>();
}

namespace {
/// The computer player with its give-up rule in reach.
struct GivingUp : MPAIController {
    using MultiAIController::ChooseTargetFor;
    using MultiAIController::evolveTarget;
    using MultiAIController::GiveUpFor;
    using MultiAIController::targetTechType;
};
} // namespace

TEST(VersusComputer, ATargetIsGivenUpOnceInAHundredOrForItsCostOrForCorpsesThatAreNotThere) {
    struct Case {
        const char* id;
        int cost;
        float deadPercent;
        std::deque<Draw> draws; // of 0 to 100
        // The first flag says whether every listed draw was used, the second whether the target
        // was dropped.
        bool asked, givenUp;
    };
    // A first draw of 0 gives the target up at any price. Only a price above 12 leads to a second
    // draw, which gives up below 10: 9 drops the target and 10 keeps it. At a price of 12 the
    // second draw is left over. The corpse technologies are dropped only while nobody is dead.
    const Case cases[] = {
        {"cough", 12, 0.1f, {{0, 100, 50}, {0, 100, 5}}, false, false},
        {"cough", 13, 0.1f, {{0, 100, 50}, {0, 100, 9}}, true, true},
        {"cough", 13, 0.1f, {{0, 100, 50}, {0, 100, 10}}, true, false},
        {"cough", 5, 0.1f, {{0, 100, 0}}, true, true},
        {"corpse_decomposition_1", 5, 0, {{0, 100, 50}}, true, true},
        {"corpse_decomposition_2", 5, 0, {{0, 100, 50}}, true, true},
        {"corpse_decomposition_2", 5, 0.1f, {{0, 100, 50}}, true, false},
    };
    for (const Case& c : cases) {
        Middle m;
        MPDisease& blue = *m.game.diseases[1];
        blue.globalDeadPercent(c.deadPercent);
        Technology tech;
        tech.id = QString::fromLatin1(c.id);
        tech.gridType = ETechType::symptom;
        // Costs are held as negative numbers, so the price in the table has its sign turned.
        tech.cost = -c.cost;
        GivingUp ai;
        // The controller keeps only the address, so the technology is declared before it and
        // outlives it.
        ai.evolveTarget = &tech;
        SteeredDraws draws({}, c.draws);
        EXPECT_EQ(ai.GiveUpFor(blue), c.givenUp) << c.id << " " << c.cost;
        EXPECT_EQ(draws.Done(), c.asked) << c.id << " " << c.cost;
    }
}

TEST(VersusCountry, ABenignMimicAttacksTheOtherDiseaseAndWeakensItWhileItHoldsUnderAQuarter) {
    // The bound is exclusive: at 0.24 of the country the other disease is weakened, at exactly
    // 0.25 it is not, though the attack on it comes either way.
    for (const auto& [infected, weakened] : {std::pair{0.24f, true}, {0.25f, false}}) {
        Middle m;
        MPLocalDisease& mimic = m.Local(0);
        MPLocalDisease& other = m.Local(1);
        other.infectedPercent(infected);
        mimic.BenignMimic();
        EXPECT_EQ(other.LocalNonControlInfectAttack, 4);
        EXPECT_FLOAT_EQ(other.NonControlLethalAttack, weakened ? -0.8f : 0) << infected;
        // The count records the weakening that was applied, and the ending brings both back to 0.
        // In the case without weakening, the ending must not add 0.8 that was never taken.
        EXPECT_EQ(other.bmLethalReductionsApplied, weakened ? 1 : 0) << infected;
        EXPECT_FLOAT_EQ(other.cureResearchAllocation(), 0.1f);
        EXPECT_FLOAT_EQ(mimic.cureResearchAllocation(), 0.1f);
        EXPECT_EQ(mimic.LocalNonControlInfectAttack, 0);
        // The end takes the attack and the weakening back, but not the research allocation.
        mimic.BenignMimicEnd();
        EXPECT_EQ(other.LocalNonControlInfectAttack, 0);
        EXPECT_FLOAT_EQ(other.NonControlLethalAttack, 0);
        EXPECT_EQ(other.bmLethalReductionsApplied, 0);
        EXPECT_FLOAT_EQ(other.cureResearchAllocation(), 0.1f);
    }
}

TEST(VersusTravel, ANewRouteStartsBetweenMinusOneAndOneInADrawnDirection) {
    two_player::ExpectNewRoutesToStartInADrawnDirection<Middle>();
}

TEST(VersusCountry, ACountryIsDestroyedOnceItsDeadAndZombiesMakeTheWhole) {
    // With 600000 dead, 400000 zombies complete the million and the country falls. With 390000
    // there are 10000 people unaccounted for, and it stands.
    for (const auto& [zombies, destroyed] : {std::pair{400000, true}, {390000, false}}) {
        Middle m;
        m.c->deadPopulation(600000);
        m.c->totalZombie(zombies);
        m.c->GameUpdate();
        EXPECT_EQ(m.c->isDestroyed(), destroyed) << zombies;
    }
}

TEST(VersusTravel, AFlightAsksTheLibraryForEveryDiseaseBeforeItTakesAPlaneAndLoadsIt) {
    two_player::ExpectAFlightToAskTheLibraryForEveryDiseaseFirst<Middle>();
}

TEST(VersusTravel, ACurePlaneLeavesACureBubbleWhereItLandsAndFliesOnToTheSuperCureCountry) {
    for (const bool atTheSuperCure : {false, true}) {
        Middle m;
        MPDisease& red = *m.game.diseases[0];
        MPCountry* east = m.game.countries[2];
        // When the landing country is itself the super cure country, the plane has reached its
        // goal and no further one leaves.
        red.superCureCountry(atTheSuperCure ? m.c : east);
        auto plane = Vehicle::Create();
        plane->subType = EVehicleSubType::Cure;
        plane->actingDisease = &red;
        // Both lists are emptied so that the counts after the landing are due to this plane alone.
        m.game.world.ClearVehicles();
        m.game.world.ClearBonusIcons();
        m.c->VehicleArrived(*plane, 0);
        EXPECT_EQ(BonusIconsOf(m.game.world, EBonusIconType::CURE), 1);
        EXPECT_EQ(red.numCureBubblesWithoutTouch(), 1);
        const QList<std::shared_ptr<Vehicle>> onward = m.game.world.GetVehicles();
        ASSERT_EQ(onward.size(), atTheSuperCure ? 0 : 1);
        if (!atTheSuperCure) {
            EXPECT_EQ(onward.front()->subType, EVehicleSubType::Cure);
            EXPECT_EQ(onward.front()->actingDisease, &red);
            EXPECT_EQ(onward.front()->destination, east);
        }
    }
}

TEST(VersusDisease, AFungusReleasesItsSporesWhenItsTickRunsOut) {
    two_player::ExpectFungusSpores<Middle>();
}

TEST(VersusDisease, AParasiteEarnsFromTheOtherDiseasesCorpsesAWholePointAtATime) {
    struct Case {
        float corpseIncome; // of the other disease: 0.45 of it a turn
        std::vector<int> paid;
    };
    // An income of 2 earns 0.9 a turn, which adds up to 0.9, 1.8, 2.7 and 3.6: nothing at first,
    // then one point a turn. An income of 1 earns 0.45, so the sum passes 1 only on the third
    // turn, at 1.35. What is left over is carried on and not dropped.
    const Case cases[] = {{2, {0, 1, 1, 1}}, {1, {0, 0, 1, 0}}, {0, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        Middle m;
        MPDisease& d = *m.game.diseases[0];
        d.diseaseType(EDiseaseType::PARASITE);
        m.game.diseases[1]->corpseIncomeTurnDNA(c.corpseIncome);
        std::vector<int> paid;
        for (std::size_t turn = 0; turn < c.paid.size(); ++turn) {
            const int before = d.evoPoints();
            d.GameUpdate(); // on turn 0 no free point is paid
            paid.push_back(d.evoPoints() - before);
        }
        EXPECT_FLOAT_EQ(d.parasiteCorpseIncomeTurnDNA(), c.corpseIncome * 0.45f);
        EXPECT_EQ(paid, c.paid) << c.corpseIncome;
    }
}

TEST(VersusLocalDisease, APausedGemGivesNoBonusAndTwoSmashingGemsDestroyEachOther) {
    for (const int pause : {0, 1}) {
        Middle m;
        GemAbility boost;
        boost.infectivity = QStringLiteral("*3");
        GemEffect* gem = m.game.world.CreateGemEffect(boost, m.game.diseases[0], m.c, std::nullopt);
        // Any pause above 0 silences the gem, and the multiplier stays at 1, which changes
        // nothing.
        gem->pauseTime = pause;
        m.Local(0).GameUpdate();
        EXPECT_EQ(double(m.Local(0).Fields().gemBonusInfectivityMultiplier), pause > 0 ? 1.0 : 3.0) << pause;
    }
    Middle m;
    GemAbility smash;
    smash.smashGems = true;
    smash.infectivity = QStringLiteral("*2");
    GemEffect* a = m.game.world.CreateGemEffect(smash, m.game.diseases[0], m.c, std::nullopt);
    GemEffect* b = m.game.world.CreateGemEffect(smash, m.game.diseases[0], m.c, std::nullopt);
    m.Local(0).GameUpdate();
    EXPECT_TRUE(a->wasDestroyed);
    EXPECT_TRUE(b->wasDestroyed);
    // Each gem smashes the other, so neither factor of 2 is left. Were the gems handled one after
    // the other with a destroyed one skipped, the first would survive and this would be 2.
    EXPECT_EQ(double(m.Local(0).Fields().gemBonusInfectivityMultiplier), 1.0);
}

TEST(VersusComputer, ItDrawsAKindOfTechnologyAndHeadsForTheClimateOrWealthOfWhereItIs) {
    struct Case {
        const char* trait; // of south, where the computer's disease is: "hot", "rich" or none
        float infectedPercent;
        std::deque<Draw> draws; // the kind of 0 to 100, then the climate's or wealth's of 0 to 10
        ETechType kind;
        const char* target; // none: a technology of the kind
    };
    // A draw up to 35 means a transmission, 36 to 70 a symptom and 71 or more an ability. Below
    // 0.02 infected it is a transmission whatever was drawn, though the draw is still used. A hot
    // country picks heat resistance on a second draw below 5, a wealthy one drug resistance below
    // 8.
    const Case cases[] = {
        {"", 0.5f, {{0, 100, 35}}, ETechType::transmission, nullptr},
        {"", 0.5f, {{0, 100, 36}}, ETechType::symptom, nullptr},
        {"", 0.5f, {{0, 100, 70}}, ETechType::symptom, nullptr},
        {"", 0.5f, {{0, 100, 71}}, ETechType::ability, nullptr},
        {"", 0.0199f, {{0, 100, 99}}, ETechType::transmission, nullptr},
        {"", 0.02f, {{0, 100, 99}}, ETechType::ability, nullptr},
        {"hot", 0.5f, {{0, 100, 99}, {0, 10, 4}}, ETechType::ability, "heat_resistance_1"},
        {"hot", 0.5f, {{0, 100, 99}, {0, 10, 5}}, ETechType::ability, nullptr},
        {"rich", 0.5f, {{0, 100, 99}, {0, 10, 7}}, ETechType::ability, "drug_resistance_1"},
        {"rich", 0.5f, {{0, 100, 99}, {0, 10, 8}}, ETechType::ability, nullptr},
    };
    for (const Case& c : cases) {
        Middle m;
        MPDisease& blue = *m.game.diseases[1];
        MPCountry* south = m.game.countries[3];
        south->hot(std::strcmp(c.trait, "hot") == 0);
        south->wealthy(std::strcmp(c.trait, "rich") == 0);
        blue.globalInfectedPercent(c.infectedPercent);
        // The game's four technologies are transmissions; the two the rules name are symptoms. None is an ability.
        for (const std::shared_ptr<Technology>& tech : blue.technologies) {
            // The kinds are set by hand so that the named targets are not of the drawn kind.
            // Finding heat resistance, a symptom, after an ability was drawn shows that the
            // climate overrides the kind.
            tech->gridType = ETechType::transmission;
        }
        for (const char* id : {"heat_resistance_1", "drug_resistance_1"}) {
            auto tech = std::make_shared<Technology>();
            tech->id = tech->name = QString::fromLatin1(id);
            tech->gridType = ETechType::symptom;
            blue.technologies.append(tech);
        }
        GivingUp ai;
        SteeredDraws draws({}, c.draws);
        ai.ChooseTargetFor(blue);
        EXPECT_TRUE(draws.Done()) << c.trait << " " << c.infectedPercent;
        EXPECT_EQ(ai.targetTechType, c.kind) << c.trait << " " << c.infectedPercent;
        if (c.target != nullptr) {
            ASSERT_NE(ai.evolveTarget, nullptr);
            EXPECT_EQ(ai.evolveTarget->id, QLatin1String(c.target));
        } else {
            // With no ability to choose from, having no target is a correct result, so only a
            // target of another kind fails.
            EXPECT_TRUE(ai.evolveTarget == nullptr || ai.evolveTarget->gridType == c.kind) << c.trait;
        }
    }
}
