#include "VersusGame.h"
#include "model/Vehicle.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(*flight->infected, (std::vector<int>{1000, 400}));
    EXPECT_EQ(m.game.diseases[0]->GetActiveAbilityUse(EAbilityType::unscheduled_flight), 1);

    // Landing: the flying disease's counter adds ten a turn of it, then the flight raises the counter.
    auto& redEast = *static_cast<MPLocalDisease*>(m.game.diseases[0]->GetLocalDisease(east));
    redEast.unscheduledFlightCounter(3);
    east->VehicleArrived(*flight, 0);
    EXPECT_EQ(redEast._controlledInfected(), 1030);
    EXPECT_EQ(static_cast<MPLocalDisease*>(m.game.diseases[1]->GetLocalDisease(east))->_controlledInfected(), 400);
    EXPECT_EQ(redEast.unscheduledFlightCounter(), 3 + 14);

    // An ordinary plane has no acting disease: its infected land without a bonus.
    auto plane = Vehicle::Create();
    plane->AddInfected(*m.game.diseases[1], 5);
    east->VehicleArrived(*plane, 0);
    EXPECT_EQ(static_cast<MPLocalDisease*>(m.game.diseases[1]->GetLocalDisease(east))->_controlledInfected(), 405);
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
