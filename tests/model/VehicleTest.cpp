/*
 * Checks vehicles, path finding, ape migration and drones by building small worlds or graphs by
 * hand and comparing the outcome with figures that can be worked out on paper. Vehicle's pool and
 * id counter are static and so shared by the tests, whereas a TestWorld belongs to one test or one
 * round of its loop. Random draws are scripted where an exact result depends on them, and expected
 * warnings are announced before the call that raises them.
 */
#include "model/Vehicle.h"
#include "model/TestModel.h"
#include "support/TestEnvironment.h"

TEST(Vehicle, PoolHandsEachDestroyedVehicleOutOnce) {
    TestWorld world;
    // A vehicle left in the pool by another test would be handed out in place of a new one.
    Vehicle::recycle.clear();
    Vehicle::ResetCounter(0);
    auto first = Vehicle::Create();
    auto second = Vehicle::Create();
    auto third = Vehicle::Create();
    EXPECT_EQ(std::vector({first->id, second->id, third->id}), std::vector({1, 2, 3}));
    second->circleRadius = 9;
    second->Destroy();
    // The repeated call must add nothing: with the same vehicle in the pool twice, two later
    // Create calls would share one object.
    second->Destroy();
    EXPECT_EQ(Vehicle::recycle.size(), 1);
    auto again = Vehicle::Create();
    EXPECT_EQ(again, second);
    EXPECT_EQ(again->id, 4);
    // Reuse gives a new id but keeps the old radius, so a pooled vehicle does not come back with
    // this field at its default.
    EXPECT_EQ(again->circleRadius, 9.0f);
    EXPECT_NE(Vehicle::Create(), second);
    EXPECT_GE(again->delay, 0.0f);
    EXPECT_LE(again->delay, 3.5f);
}

TEST(Vehicle, CargoGrowsToTheNumberOfDiseases) {
    TestWorld world;
    world.Add("a");
    TestDisease* b = world.Add("b");
    TestDisease* c = world.Add("c");
    auto v = Vehicle::Create();
    // Index 1 is loaded before index 0, yet the cargo is ordered by disease index, and c gets a 0
    // without loading anything.
    v->AddInfected(*b, 5);
    v->AddInfected(*world.diseases[0], 2);
    ASSERT_TRUE(v->infected);
    EXPECT_EQ(*v->infected, (std::vector<int>{2, 5, 0}));
    EXPECT_EQ(v->infectedTotal, 7);

    v->subType = EVehicleSubType::ApeHorde;
    EXPECT_EQ(v->hordeSpeed(), 0.0f);
    static_cast<TestDisease*>(world.diseases[0])->apeHordeSpeed(2);
    c->apeHordeSpeed(4);
    v->AddApes(*world.diseases[0], 10, 0, 0);
    v->AddApes(*c, 10, 0, 0);
    // Equal loads average the two speeds: (10 * 2 + 10 * 4) / 20 = 3.
    EXPECT_EQ(v->hordeSpeed(), 3.0f);
}

TEST(PathFinding, ConnectionsKeepTheShortestAndLimitsCutFarNodes) {
    PathFindingDijkstra paths(4);
    paths.Clear();
    // One pair is linked with 5, 3 and 7, the last from the other end; keeping the 3 gives node 2
    // a distance of 4 + 3 = 7.
    paths.ConnectNodes(0, 1, 5);
    paths.ConnectNodes(0, 1, 3);
    paths.ConnectNodes(1, 0, 7);
    paths.ConnectNodes(1, 2, 4);
    paths.ConnectNodes(2, 3, 5);
    paths.ComputeFromAllToTarget(0, 10);
    const auto path = paths.GetShortestPathFrom(2);
    ASSERT_TRUE(path);
    ASSERT_EQ(path->size(), 3u);
    EXPECT_EQ((*path)[0].distance, 7.0f);
    EXPECT_EQ((*path)[1].node, 1);
    EXPECT_EQ((*path)[2].distance, 0.0f);
    EXPECT_FALSE(paths.GetShortestPathFrom(3)); // 12 is beyond the limit
    paths.ComputeFromAllToTarget(0, 7);
    EXPECT_TRUE(paths.GetShortestPathFrom(2)); // 7 is within it
    paths.ComputeFromAllToTarget(0, 6.9f);
    EXPECT_FALSE(paths.GetShortestPathFrom(2));
    EXPECT_EQ(paths.GetShortestPathFrom(0)->size(), 1u);

    paths.Clear();
    paths.ConnectNodes(0, 1, 7);
    // A limit of 0 stands for no limit, so a distance of 7 is still found.
    paths.ComputeFromAllToTarget(1, 0);
    EXPECT_EQ(paths.GetShortestPathFrom(0)->front().distance, 7.0f);
    testenv::ExpectWarning("Node2: 4 out of range [0,4]");
    paths.ConnectNodes(0, 4, 1);
}

TEST(LocalDisease, ApesMigrateAlongTheShortestPath) {
    TestWorld world;
    TestCountry* a = world.AddTestCountry("a");
    TestCountry* b = world.AddTestCountry("b");
    TestCountry* c = world.AddTestCountry("c");
    TestDisease* d = world.Add("Flu");
    d->migrationCountryDistanceMax(10);
    d->migrationDistanceLandMod(1);
    d->migrationDistanceWaterMod(1);
    a->AddNeighbour(b, 1);
    b->AddNeighbour(a, 1);
    b->AddNeighbour(c, 1);
    c->AddNeighbour(b, 1);
    auto sea = std::make_shared<TravelRoute>(0.5f); // 5 by sea against 2 over land
    sea->source = a;
    sea->destination = c;
    a->apeMigrationRoutes.append(sea);
    auto* apes = static_cast<TestLocalDisease*>(d->GetLocalDisease(a));
    apes->test_apeInfectedPopulation = 1000;
    apes->test_apeInfectedPercent = 1;
    a->apesInfected = 1000;

    ScriptedDraws draws({0.5, 2, 0.5, 1});
    // The destination pulls the apes in, over both hops. The scripted draws are used up on the
    // way, and the three counts still add up to 1000.
    d->GetLocalDisease(c)->DrawApesFromNeighbours();
    // 0.1 / 2 of a's thousand apes (times a factor of 1) and 2 more go to b; b passes on 1 (it holds none itself).
    EXPECT_EQ(a->apesInfected, 948);
    EXPECT_EQ(b->apesInfected, 51);
    EXPECT_EQ(c->apesInfected, 1);
    EXPECT_TRUE(draws.values.empty());
}

TEST(World, ArrivedVehiclesLeaveEveryList) {
    TestWorld world;
    TestCountry* a = world.AddTestCountry("a");
    TestCountry* b = world.AddTestCountry("b");
    auto horde = Vehicle::Create();
    horde->type = EVehicleType::ZombieHorde;
    horde->SetRoute(a, b);
    world.AddVehicle(horde);
    world.TrackHorde(horde);
    EXPECT_EQ(world.GetHordeFromCountry(a), horde);
    EXPECT_EQ(world.GetHordeToCountry(b), horde);
    // The horde sits in the vehicle list and in the horde tracking, and one arrival has to clear
    // both.
    world.VehicleArrived(horde, 0);
    EXPECT_EQ(b->arrived, std::vector<int>{horde->id});
    EXPECT_TRUE(world.GetVehicles().isEmpty());
    EXPECT_EQ(world.GetHordeFromCountry(a), nullptr);
    testenv::ExpectWarning("Unable to track vehicle : Airplane");
    world.TrackHorde(Vehicle::Create());
}

TEST(World, ADroneResetRaisesTheThresholdByFourPercentRoundedDown) {
    TestWorld world;
    TestDisease& d = *world.Add("Flu");
    auto drone = Vehicle::Create();
    drone->type = EVehicleType::Drone;
    drone->actingDisease = &d;
    // 30 * 1.04 = 31.2 gives 31, but 24 * 1.04 = 24.96 stays 24. The fraction is cut towards zero,
    // so -10.4 becomes -10 and not -11.
    for (const auto& [threshold, raised] :
         {std::pair{0, 0}, {1, 1}, {10, 10}, {24, 24}, {30, 31}, {60, 62}, {99, 102}, {-10, -10}}) {
        d.droneThreshold(threshold);
        d.daysSinceGlobalDrone(17);
        world.ResetDroneData(*drone);
        EXPECT_EQ(d.droneThreshold(), raised) << threshold;
        EXPECT_EQ(d.daysSinceGlobalDrone(), 0);
    }
}

// Progress is held to the range 0 to 1 and takes off up to half the speed: at 0.5 and full health
// that is 2 * 1.4 * 0.75 = 2.1. At half health and no progress it is 2 * (0.4 + 0.5) = 1.8. Health
// above the maximum counts as full.
TEST(Vehicle, AVampireFlightSlowsOverTheTripAndByTheVampiresHealth) {
    struct Case {
        EVehicleSubType subType;
        float progress, health;
        int moreHealthFaster, loseHealthFaster;
        float speed, healthAfter;
    };
    using enum EVehicleSubType;
    // The disease's horde speed is 2; a vampire at full health flies at 1.4 times it, an exhausted one at 0.4.
    const Case cases[] = {
        {VampireHordeSlow, 0.5f, 100, 1, 0, 2.1f, 100}, {VampireHordeSlow, 0, 50, 1, 0, 1.8f, 50},
        {VampireHordeSlow, 1, 100, 1, 0, 1.4f, 100},    {VampireHordeSlow, 1.5f, 100, 1, 0, 1.4f, 100},
        {VampireHordeSlow, -1, 100, 1, 0, 2.8f, 100},   {VampireHordeSlow, 0, 150, 1, 0, 2.8f, 150},
        {VampireHordeSlow, 0.5f, 100, 0, 0, 1.5f, 100}, {VampireHordeSlow, 0, 20, 0, 1, 3, 15},
        {VampireHordeSlow, 0, 8, 0, 1, 3, 5},           {VampireHordeFast, 0.5f, 100, 1, 1, 10000, 100},
    };
    for (const Case& c : cases) {
        TestWorld world;
        TestDisease* d = world.Add("Night");
        d->hordeSpeed(2);
        d->vampMoreHealthFasterFlight(c.moreHealthFaster);
        d->vampFlyFasterLoseHealth(c.loseHealthFaster);
        auto vampire = Vampire::Create();
        vampire->vampireHealth = c.health;
        vampire->vampireHealthMax = 100;
        d->vampires.append(vampire);
        auto v = Vehicle::Create();
        v->type = EVehicleType::ZombieHorde;
        v->subType = c.subType;
        v->actingDisease = d;
        v->vampireID = vampire->id;
        v->travelProgress = c.progress;
        const std::string label = std::to_string(c.progress) + " " + std::to_string(c.health);
        // Reading the speed can change the vampire: with vampFlyFasterLoseHealth on, a health of
        // 20 drops to 15 and one of 8 stops at 5, for a speed of 2 * 1.5 = 3. So it is read once,
        // before the health is compared. The fast subtype loses nothing.
        EXPECT_FLOAT_EQ(v->hordeSpeed(), c.speed) << label;
        EXPECT_FLOAT_EQ(vampire->vampireHealth, c.healthAfter) << label;
        EXPECT_EQ(v->hordeWaterSpeed(), 1.0f) << label;
    }
}

TEST(Vehicle, ADroneSeesAColonyWithinHalfItsCircleAndAHordeWithinAllOfIt) {
    // A circle radius of 28.4 scales to 2.
    struct Case {
        float colonyDistance, hordeDistance;
        bool colony, horde;
    };
    for (const Case& c : {Case{0.99f, 1.99f, true, true}, Case{1.01f, 2.01f, false, false}}) {
        TestWorld world;
        TestCountry* land = world.AddTestCountry("land");
        land->test_apeColonyStatus = EApeColonyState::APE_COLONY_ALIVE;
        land->apeColonyPosition = Vec3{10, 0, 0};
        auto drone = Vehicle::Create();
        drone->type = EVehicleType::Drone;
        drone->circleRadius = 28.4f;
        drone->currentPosition = Vec3{10 + c.colonyDistance, 0, 0};
        drone->sourcePosition = Vec3{0, 0, 0}; // the horde test measures from the circle's centre
        auto horde = Vehicle::Create();
        horde->type = EVehicleType::ZombieHorde;
        horde->SetRoute(land, land);
        horde->currentPosition = Vec3{0, c.hordeDistance, 0};
        world.TrackHorde(horde);
        EXPECT_EQ(drone->CheckColonyInRange(*land), c.colony) << c.colonyDistance;
        std::shared_ptr<Vehicle> found;
        EXPECT_EQ(drone->CheckHordeInRange(land, &found), c.horde) << c.hordeDistance;
        // The pointer is filled in both cases, even when the answer is false, so a caller has to
        // go by the return value.
        EXPECT_EQ(found, horde);
    }
}
