/*
 * Drives the single-player world through a SinglePlayerGame and checks how a game ends, when
 * tutorial modules start, how a zombie horde moves people and what the replay record holds. Each
 * check builds its own game, writes populations, points or settings straight into the model, then
 * advances the world or hands it an event. Results are read back from the world, the disease, the
 * countries and the lists that the game's host collects. Those lists grow over a whole check, so
 * the order of steps matters when a full list is compared.
 */
#include "model/InterfaceManager.h"
#include "model/TestModel.h"
#include "model/TutorialSystem.h"
#include "model/Vehicle.h"
#include "sim_single/SinglePlayerGame.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(SinglePlayerWorld, TheEndOfAGameIsDecidedFromTheTotalsAfterTheTenthTurn) {
    struct Case {
        const char* name;
        EDiseaseType type;
        std::int64_t infected, healthy, zombies;
        // Rows about something else use 1000, which keeps this countdown out of their result. With
        // 50 infected and 100 healthy, 1 ends the game on this update and 2 leaves it running.
        int daysToGameWin;
        bool horde, ended, won;
        // The default is the first turn on which the totals may end a game. The row with 10
        // repeats the totals of the first row and must stay undecided.
        int turn = 11;
    };
    // Rows are filled by position, so a new field needs its value at the same place in each row,
    // or a default at the end as turn has.
    const Case cases[] = {
        {"two of each left", EDiseaseType::BACTERIA, 2, 2, 0, 1000, false, true, true},
        {"nobody infected", EDiseaseType::BACTERIA, 0, 100, 0, 1000, false, true, false},
        {"nobody infected but a horde on its way", EDiseaseType::BACTERIA, 0, 100, 0, 1000, true, false, false},
        {"the days to win run out", EDiseaseType::BACTERIA, 50, 100, 0, 1, false, true, true},
        {"a day still to win", EDiseaseType::BACTERIA, 50, 100, 0, 2, false, false, false},
        {"two of each on the tenth turn", EDiseaseType::BACTERIA, 2, 2, 0, 1000, false, false, false, 10},
        {"zombies alone", EDiseaseType::GREVIK, 0, 0, 5, 1000, false, true, true},
        {"neither infected nor zombies", EDiseaseType::GREVIK, 0, 10, 0, 1000, false, true, false},
        {"nothing left of a vampire game", EDiseaseType::VAMPIRE, 0, 0, 0, 1000, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SinglePlayerGame game({.type = c.type, .infectiousness = 0, .lethality = 0});
        // The totals are written directly and the countries are left as they were, so a row tests
        // the decision alone and not the counting that normally feeds it.
        SPDiseaseData& d = game.disease->diseaseData;
        d.totalInfected = c.infected;
        d.totalHealthy = c.healthy;
        d.totalZombie = c.zombies;
        d.daysToGameWin = c.daysToGameWin;
        // A tracked horde can still bring zombies to a country, so it holds off the loss that the
        // same totals give in the row before.
        if (c.horde) {
            auto horde = Vehicle::Create();
            horde->type = EVehicleType::ZombieHorde;
            game.world.TrackHorde(horde);
        }
        game.world.DoGameUpdate(c.turn);
        EXPECT_EQ(game.world.gameEnded, c.ended);
        EXPECT_EQ(game.world.gameWon, c.won);
        if (c.type == EDiseaseType::VAMPIRE) {
            EXPECT_TRUE(game.disease->vampireWin() && game.disease->vampireLoss()); // both hold; it counts as won
            // A vampire ending leaves five turns to run, where the bacteria endings below leave
            // none.
            EXPECT_EQ(game.world.turnsUntilGameEnd, 5);
        }
        if (c.ended && c.type == EDiseaseType::BACTERIA) {
            EXPECT_EQ(game.world.turnsUntilGameEnd, 0);
            EXPECT_EQ(game.disease->turnNumber(), 0); // the deciding turn does not run the disease
        }
    }
}

TEST(SinglePlayerWorld, TheTutorialStartsItsModulesOnTheirTurns) {
    SinglePlayerGame game({.infectiousness = 0, .lethality = 0, .gameType = GameType::Tutorial});
    SinglePlayerHost& host = game.host;
    KelbryDigital::TutorialSystem tutorial;
    tutorial.TutorialState = 1;
    TutorialSystem::Instance = &tutorial;
    Camera_Zoom camera;
    camera.ZoomFactor = 0.4f;
    Camera_Zoom::instance = &camera;
    host.completed << "3B";
    host.sections << "Introduction"
                  << "Getting DNA"
                  << "Controlling Time/Pausing";
    // Comparing whole vectors fixes the order too: the disease comes before the world.
    EXPECT_EQ(host.listeners, (std::vector<void*>{game.disease, &game.world}));
    EXPECT_EQ(game.disease->evoPoints(), 15);

    game.world.OnTutorialComplete({QStringLiteral("4B")});
    game.Play(30);
    // 5A on turn 7, 11A on 9; on 15 the zoomed-in camera skips 22A for 23A, and 25A, due the same turn, is lost.
    // 19A waits while fewer than half a million are infected.
    EXPECT_EQ(host.shown, (QStringList{"5A", "11A+", "23A+"}));
    // A skipped module counts as completed although it was never shown.
    EXPECT_TRUE(host.completed.contains("22A"));
    EXPECT_FALSE(host.placeholders.contains("CGameManager.SetPaused"));

    // 3A appears at once, with no turn played in between, and brings the first pause request.
    game.world.OnTutorialComplete({QStringLiteral("2A")});
    EXPECT_EQ(host.shown.last(), "3A");
    EXPECT_EQ(host.placeholders, QStringList{"CGameManager.SetPaused"});

    // Without a tutorial in the scene no module is started.
    TutorialSystem::Instance = nullptr;
    // Both static pointers refer to locals of this test, so clearing them also keeps later tests
    // from reaching destroyed objects.
    Camera_Zoom::instance = nullptr;
    game.world.OnTutorialComplete({QStringLiteral("6A")}); // 7A due in ten turns
    // Twelve turns outlast the wait of ten, so an unchanged list means 7A was dropped and is not
    // merely pending.
    game.Play(12);
    EXPECT_EQ(host.shown.last(), "3A");
}

TEST(SinglePlayerWorld, AZombieHordeTakesAtMostItsShareOfTheZombies) {
    SinglePlayerGame game({.type = EDiseaseType::GREVIK, .infectiousness = 0, .lethality = 0});
    SPCountry* west = game.countries[0];
    west->TransferPopulation(100, EPopulationType::HEALTHY, game.disease, EPopulationType::ZOMBIE, 0);
    game.disease->hordeSize(60);
    game.disease->evoPoints(10);
    {
        ScriptedDraws draws({0, 2.0 / 3}); // the new horde's delay, then its size: 60 x 1.5 = 90, over 3/4 of 100
        game.world.UseActiveAbility(EAbilityType::zombie_horde, game.disease, {Vec3{}, Vec3{1, 0, 0}},
                                    {west, game.countries[1]}, -1);
    }
    EXPECT_EQ(game.host.placeholders, QStringList{"CGameManager.GetActiveAbilityCost"});
    ASSERT_EQ(game.world.TrackedHordes().size(), 1);
    // The size is settled at launch: the 45 recorded here are the 45 that leave west with 55 and
    // reach middle on landing.
    EXPECT_EQ(game.host.replay, QStringList{"ZOMBIE_HORDE west:middle:45"});
    game.LandVehicles();
    EXPECT_EQ(game.Local("west")->zombie(), 55);
    EXPECT_EQ(game.Local("middle")->zombie(), 45);
    // Landing must end the tracking, since a horde still tracked would keep the game from being
    // lost.
    EXPECT_TRUE(game.world.TrackedHordes().isEmpty());
    EXPECT_EQ(game.People(), game.Population());
}

// Arrivals, drones and points reach the game's replay record in number form: the reader takes the id, not a text.
TEST(SinglePlayerWorld, VehiclesAndPointsAreRecordedInNumberForm) {
    SinglePlayerGame game({});
    QList<ReplayData::ReplayEvent>& events = game.host.running.ReplayData->replayEvents;
    // Drops whatever the setup recorded, so that the events line up with the expected rows from
    // index 0.
    events.clear();
    const auto plane = Vehicle::Create();
    plane->type = EVehicleType::Airplane;
    plane->SetRoute(game.countries[0], game.countries[3]);
    const int planeId = plane->id;
    game.world.AddVehicle(plane);
    game.world.VehicleArrived(plane, 0);
    const auto drone = Vehicle::Create();
    drone->type = EVehicleType::Drone;
    drone->actingDisease = game.disease;
    drone->SetRoute(game.countries[1], game.countries[0]);
    game.world.DroneStartCircling(*drone);
    game.world.DroneDestroyed(*drone);
    // The gain is measured rather than fixed, and the check for at least 1 at the end stops a tap
    // that pays nothing from passing.
    const int before = game.disease->evoPoints();
    BonusIcon dna(game.disease, game.countries[0], EBonusIconType::DNA);
    game.disease->OnBonusIconClicked(dna);
    const int points = game.disease->evoPoints() - before;

    using T = ReplayEventType;
    // An arrival belongs to no disease and carries 0. One tap on the bubble gives two events, both
    // with the gain in the id field.
    const std::vector<std::tuple<T, int, int>> expected = {{T::VEHICLE_ARRIVED, planeId, 0},
                                                           {T::DRONE_CIRCLE, drone->id, game.disease->id()},
                                                           {T::DRONE_DESTROYED, drone->id, game.disease->id()},
                                                           {T::EVO_POINTS, points, game.disease->id()},
                                                           {T::DNA_POINTS_GAINED, points, game.disease->id()}};
    // Stops the test on a wrong count, because the loop indexes events by the length of expected.
    ASSERT_EQ(events.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [type, id, diseaseID] = expected[i];
        const ReplayData::ReplayEvent& e = events[qsizetype(i)];
        EXPECT_EQ(e.type, type) << i;
        EXPECT_EQ(e.id, id) << i;
        EXPECT_EQ(e.diseaseID, diseaseID) << i;
        EXPECT_TRUE(e.param.isEmpty()) << i;
    }
    EXPECT_GE(points, 1);
}
