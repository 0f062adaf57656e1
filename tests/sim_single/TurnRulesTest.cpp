#include "model/TestModel.h"
#include "model/Vehicle.h"
#include "sim_single/SinglePlayerGame.h"

#include <gtest/gtest.h>

namespace {
/// Answers the first draw from 0 to 100 with `roll` (the disease turn's first is the nexus roll) and every other draw
/// from a seeded stream.
class FirstPercentRoll : public RandomSource {
public:
    explicit FirstPercentRoll(int roll) : roll(roll), scope(*this) {}
    std::int64_t Range(std::int64_t low, std::int64_t high) override {
        if (low == 0 && high == 101 && percentRolls++ == 0) {
            return roll;
        }
        return seeded.Range(low, high);
    }
    float Unit() override { return seeded.Unit(); }

    int percentRolls = 0;

private:
    int roll;
    SeededDraws seeded{1};
    RandomSource::Scope scope;
};

/// A game in which nobody catches the disease or dies of it but by the rule under test.
GameSetup StillGame() {
    return {.infectiousness = 0, .lethality = 0, .research = -1};
}
} // namespace

TEST(SinglePlayerTurnRules, TheNexusIsSeededOnARollBelowTheChanceRaisedToTwoAndCappedAtTen) {
    struct Case {
        float nexusMinInfect;
        int seededIn101;
    };
    for (const Case c : {Case{20, 10}, Case{7.5f, 10}, Case{3.5f, 6}, Case{0.5f, 3}, Case{-5, 2}}) {
        int seeded = 0;
        for (int roll = 0; roll <= 100; ++roll) {
            SinglePlayerGame game(StillGame());
            game.disease->nexusMinInfect(c.nexusMinInfect);
            const std::int64_t before = game.Local("west")->allInfected();
            FirstPercentRoll draws(roll);
            game.disease->GameUpdate();
            ASSERT_GE(draws.percentRolls, 1);
            const std::int64_t added = game.Local("west")->allInfected() - before;
            EXPECT_EQ(added, roll < c.seededIn101 ? 1 : 0) << c.nexusMinInfect << " roll " << roll;
            seeded += int(added);
        }
        EXPECT_EQ(seeded, c.seededIn101) << c.nexusMinInfect;
    }
}

TEST(SinglePlayerTurnRules, FlasksShareTheMedicalBudgetOutInThousandsFromOneToTen) {
    struct Case {
        float medicalBudget;
        bool halfDead; // public order falls to one half
        float cureResearchAllocation;
        int broken, researched, empty;
    };
    const Case cases[] = {
        {0, false, 0, 0, 0, 1},        {998, false, 0, 0, 0, 1},    {1999, false, 0, 0, 0, 2},
        {4998, false, 0, 0, 0, 4},     {20000, false, 0, 0, 0, 10}, {5000, false, 0.25f, 0, 2, 3},
        {20000, true, 0.01f, 5, 1, 4}, {20000, true, 1, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        SPCountry* cape = game.Country("cape");
        SPLocalDisease* local = game.Local("cape");
        cape->medicalBudget(c.medicalBudget);
        cape->mData.deadPopulation = c.halfDead ? cape->mData.originalPopulation / 2 : 0;
        local->cureResearchAllocation(c.cureResearchAllocation);
        local->GameUpdate();
        ASSERT_EQ(cape->publicOrder(), c.halfDead ? 0.5f : 1.0f);
        EXPECT_EQ(local->mData.flaskBroken, c.broken) << c.medicalBudget;
        EXPECT_EQ(local->mData.flaskResearched, c.researched) << c.medicalBudget << " " << c.cureResearchAllocation;
        EXPECT_EQ(local->mData.flaskEmpty, c.empty) << c.medicalBudget << " " << c.cureResearchAllocation;
    }
}

TEST(SinglePlayerTurnRules, ZombieDayTurnsAGrowingShareOfTheDeathsIntoZombies) {
    struct Case {
        bool zday, zdayDone;
        int zdayCounter;
        std::int64_t zombies, dead;
    };
    const Case cases[] = {
        {true, false, 2, 0, 100},  {true, false, 6, 50, 50},  {true, false, 10, 100, 0},
        {true, false, 30, 100, 0}, {false, true, 30, 100, 0}, {false, false, 30, 0, 100},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        game.disease->zday(c.zday);
        game.disease->zdayDone(c.zdayDone);
        game.disease->zdayLength(8);
        game.disease->zdayCounter(c.zdayCounter);
        SPCountry* cape = game.Country("cape");
        SPLocalDisease* local = game.Local("cape");
        cape->TransferPopulation(1000, EPopulationType::HEALTHY, game.disease, EPopulationType::INFECTED, 0);
        local->deadPopulationOverride(100);
        local->GameUpdate();
        EXPECT_EQ(local->mData.zombie, c.zombies) << c.zdayCounter;
        EXPECT_EQ(local->mData.killedPopulation, c.dead) << c.zdayCounter;
        EXPECT_EQ(local->allInfected(), 900) << c.zdayCounter;
    }
}

TEST(SinglePlayerTurnRules, AWormBubbleNeedsARollBelowTheChanceForEachWholeTwentyFiveTurnsSinceTheLast) {
    struct Case {
        int sinceLast;
        float deadPercent, roll; // the roll is the share of 11 drawn
        bool cured;
        float westInfected, westDead; // east has a tenth infected and nobody dead
        const char* bubbleIn;         // none: nullptr
    };
    // A chance of 2: the roll must stay below 2 x (1.1 - the dead share) x the whole 25s; the first candidate is west.
    const Case cases[] = {
        {24, 0.1f, 0, false, 0.1f, 0, nullptr},      {25, 0.1f, 0.17f, false, 0.1f, 0, "west"},
        {25, 0.1f, 0.19f, false, 0.1f, 0, nullptr},  {50, 0.1f, 0.35f, false, 0.1f, 0, "west"},
        {50, 0.1f, 0.37f, false, 0.1f, 0, nullptr},  {50, 0.6f, 0.17f, false, 0.1f, 0, "west"},
        {50, 0.6f, 0.19f, false, 0.1f, 0, nullptr},  {100, 0.94f, 0, false, 0.1f, 0, "west"},
        {100, 0.95f, 0, false, 0.1f, 0, nullptr},    {50, 0.1f, 0, true, 0.1f, 0, nullptr},
        {50, 0.1f, 0, false, 0.0337f, 0, "east"},    {50, 0.1f, 0, false, 0.0338f, 0, "west"},
        {50, 0.1f, 0, false, 0.1f, 0.7483f, "east"}, {50, 0.1f, 0, false, 0.1f, 0.7482f, "west"},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game({.type = EDiseaseType::TOLVAN, .infectiousness = 0, .lethality = 0, .research = -1});
        SPDisease& d = *game.disease;
        game.world.DiseaseTurn(200);
        game.world.ClearBonusIcons();
        d.wormBubbleLastDay(200 - c.sinceLast);
        d.wormPlaneChance(2);
        d.globalDeadPercent(c.deadPercent);
        d.cureFlag(c.cured);
        d.infectedCountries = {game.Country("west"), game.Country("east")};
        game.Local("west")->mData.infectedPercent = c.westInfected;
        game.Local("west")->mData.deadPercent = c.westDead;
        game.Local("east")->mData.infectedPercent = 0.1f;
        const bool westCandidate = c.westInfected > 0.0337f && c.westDead < 0.7483f;
        ScriptedDraws draws({c.roll, 0});
        d.CheckTolvanBubble();
        const QList<std::shared_ptr<BonusIcon>>& icons = game.world.GetBonusIcons();
        const std::string label = std::to_string(c.sinceLast) + " " + std::to_string(c.deadPercent) + " " +
                                  std::to_string(c.roll) + " " + std::to_string(c.westInfected);
        if (c.bubbleIn == nullptr) {
            EXPECT_TRUE(icons.isEmpty()) << label;
            EXPECT_EQ(d.wormBubbleLastDay(), 200 - c.sinceLast) << label;
            continue;
        }
        ASSERT_EQ(icons.size(), 1) << label;
        EXPECT_EQ(icons[0]->type, EBonusIconType::TOLVAN);
        EXPECT_EQ(icons[0]->country->id(), QString::fromLatin1(c.bubbleIn)) << label;
        // One candidate takes no draw; of two, the draw from 0 to 1 picks one.
        using Ranges = std::vector<std::pair<std::int64_t, std::int64_t>>;
        EXPECT_EQ(draws.ranges, westCandidate ? Ranges({{0, 2}}) : Ranges()) << label;
        EXPECT_EQ(d.wormBubbleLastDay(), 200);
        EXPECT_EQ(d.numWormBubblesWithoutTouch(), 1);
    }
}

TEST(SinglePlayerTurnRules, TheSuperCureCountrySendsACurePlaneOnARollBelowTheWeightedTollAfterTwentyOneTurns) {
    struct Case {
        int turnsSincePlane;
        float awareness;
        std::int64_t dead, infected;
        float roll; // the share of 1.3 drawn
        bool cured;
        bool plane;
        int turnsAfter;
    };
    // A million people and a priority of 50: the toll counts the dead twice, 100000 dead and 300000 infected give 0.25.
    const Case cases[] = {
        {20, 0.6f, 100000, 300000, 0, false, false, 21},    {21, 0.6f, 100000, 300000, 0.19f, false, true, 0},
        {21, 0.6f, 100000, 300000, 0.2f, false, false, 22}, {21, 0.5f, 100000, 300000, 0, false, false, 22},
        {21, 0.6f, 300000, 100000, 0.25f, false, true, 0},  {21, 0.6f, 100000, 300000, 0.25f, false, false, 22},
        {40, 0.6f, 100000, 300000, 0, true, false, 40},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        SPDisease& d = *game.disease;
        SPCountry* cape = game.Country("cape");
        SPLocalDisease* local = game.Local("cape");
        game.world.totalPopulation = 1000000;
        game.world.ClearVehicles();
        d.superCureCountry(cape);
        d.infectedCountries = {game.Country("west"), game.Country("east")};
        d.globalAwareness(c.awareness);
        d.globalPriority(50);
        d.totalDead(c.dead);
        d.totalInfected(c.infected);
        d.cureFlag(c.cured);
        local->mData.turnsSinceBluePlane = c.turnsSincePlane;
        std::deque<double> script;
        if (c.turnsSincePlane >= 21 && c.awareness > 0.5f && !c.cured) {
            script = {c.roll, 0, 0}; // the roll, the destination and the plane's start delay
        }
        ScriptedDraws draws(script);
        local->GameUpdate();
        const std::string label = std::to_string(c.turnsSincePlane) + " " + std::to_string(c.roll);
        EXPECT_EQ(local->mData.turnsSinceBluePlane, c.turnsAfter) << label;
        const QList<std::shared_ptr<Vehicle>>& vehicles = game.world.GetVehicles();
        ASSERT_EQ(vehicles.size(), c.plane ? 1 : 0) << label;
        if (c.plane) {
            EXPECT_EQ(vehicles[0]->subType, EVehicleSubType::Cure);
            EXPECT_EQ(vehicles[0]->source, cape);
            EXPECT_EQ(vehicles[0]->destination, game.Country("west"));
        }
    }
}

TEST(SinglePlayerTurnRules, ARampageThatFellsTheLabCutsTheCureByTheDifficulty) {
    struct Case {
        int difficulty;
        EApeLabState lab;
        float cureLeft; // of 1000
    };
    const Case cases[] = {
        {0, EApeLabState::APE_LAB_ACTIVE, 700},   {1, EApeLabState::APE_LAB_ACTIVE, 750},
        {2, EApeLabState::APE_LAB_ACTIVE, 860},   {3, EApeLabState::APE_LAB_ACTIVE, 860},
        {0, EApeLabState::APE_LAB_INACTIVE, 700}, {1, EApeLabState::APE_LAB_INACTIVE, 750},
        {2, EApeLabState::APE_LAB_INACTIVE, 900}, {3, EApeLabState::APE_LAB_INACTIVE, 900},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game({.type = EDiseaseType::FENDOR_FLU, .infectiousness = 0, .lethality = 0, .research = -1});
        SPDisease& d = *game.disease;
        SPCountry* cape = game.Country("cape");
        SPLocalDisease* local = game.Local("cape");
        d.difficulty(c.difficulty);
        d.globalCureResearch(1000);
        cape->mData.apeLabStatus = c.lab;
        cape->mData.labDayCount = 3; // the rampage wears it down by 5
        local->mData.apeStatusRampage = 1;
        local->mData.apeRampageMission = 1;
        local->GameUpdate();
        EXPECT_FLOAT_EQ(d.globalCureResearch(), c.cureLeft) << c.difficulty << " " << int(c.lab);
        EXPECT_EQ(cape->apeLabStatus(), EApeLabState::APE_LAB_DESTROYED);
        EXPECT_EQ(local->mData.apeStatusRampage, 0);
    }
}

TEST(SinglePlayerTurnRules, AMiniFortSetsTheNextMiniFortPlaneTenToFortyDaysAhead) {
    struct Case {
        int preset;
        std::deque<double> draws;
        bool replaying;
        int days;
    };
    const Case cases[] = {
        {-1, {10}, false, 10}, {-1, {40}, false, 40}, {-5, {25}, false, 25}, {0, {}, false, 0}, {17, {}, true, 17},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        SPCountry* cape = game.Country("cape");
        game.host.replaying = c.replaying;
        game.host.replay.clear();
        std::shared_ptr<Vehicle> plane = Vehicle::Create();
        plane->type = EVehicleType::Airplane;
        plane->subType = EVehicleSubType::MiniFort;
        plane->actingDisease = game.disease;
        plane->SetRoute(game.Country("east"), cape);
        cape->mData.battleVictoryCount = 1;
        ScriptedDraws draws(c.draws);
        cape->VehicleArrived(*plane, c.preset);
        EXPECT_EQ(game.disease->daysUntilMinifortPlaneSpawn(), c.days) << c.preset;
        if (!c.draws.empty()) {
            EXPECT_EQ(draws.ranges, (std::vector<std::pair<std::int64_t, std::int64_t>>{{10, 41}}));
        }
        EXPECT_FLOAT_EQ(cape->mData.battleVictoryCount, 1.1f);
        const QStringList recorded =
            c.replaying
                ? QStringList{}
                : QStringList{QStringLiteral("VEHICLE_PLANE_MINIFORT_ARRIVED %1:%2").arg(plane->id).arg(c.days)};
        EXPECT_EQ(game.host.replay, recorded) << c.preset;
    }
}

TEST(SinglePlayerTurnRules, InitialisingDrawsTheDayLengthsAndTheVampireLabsAndSetsTheFortBonusByTheDifficulty) {
    struct Case {
        int difficulty;
        std::deque<double> draws; // shadow day, V-day, vampire labs
        int shadowDay, vday;
        float fortBonus;
        int vampireLabs;
    };
    const Case cases[] = {
        {0, {1, 1, 0}, 6, 16, -5, 10}, {3, {10, 10, 2}, 15, 25, -3.5f, 15}, {1, {5, 3, 1}, 10, 18, -4.5f, 12}};
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        SPDisease& d = *game.disease;
        d.difficulty(c.difficulty);
        ScriptedDraws draws(c.draws);
        d.Initialise();
        EXPECT_EQ(draws.ranges, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 11}, {1, 11}, {0, 3}}));
        EXPECT_EQ(d.shadowDayLength(), c.shadowDay) << c.difficulty;
        EXPECT_EQ(d.vdayLength(), c.vday) << c.difficulty;
        EXPECT_FLOAT_EQ(d.fortDamageBonus(), c.fortBonus) << c.difficulty;
        EXPECT_EQ(d.maxVampLabs(), c.vampireLabs) << c.difficulty;
    }
}

TEST(SinglePlayerTurnRules, AWormDiseaseOffersNoDnaBubbleWithinTwentyFiveTurnsOfItsLastWormBubble) {
    // A cure far along makes every roll place the bubble, wherever the rules let the roll happen.
    for (const WormPause& c : wormPauses) {
        SinglePlayerGame game(StillGame());
        SPDisease& d = *game.disease;
        d.diseaseData.diseaseType = c.type;
        game.world.DiseaseTurn(50);
        game.world.ClearBonusIcons();
        d.wormBubbleLastDay(50 - c.sinceWormBubble);
        d.wormPlaneChance(0);
        d.cureCompletePercent(20);
        d.evoPointsPrevTurn(d.evoPoints());
        d.infectedCountries = {game.Country("west")};
        d.GameUpdate();
        EXPECT_EQ(BonusIconsOf(game.world, EBonusIconType::DNA), c.bubble ? 1 : 0)
            << int(c.type) << " " << c.sinceWormBubble;
    }
}

TEST(SinglePlayerTurnRules, AFortPlaneMakesAFortOnlyWhereMoreThanTwoHundredLiveAndStrengthensEveryFort) {
    for (const auto& [people, fort] : {std::pair{200, false}, {201, true}}) {
        SinglePlayerGame game(StillGame());
        SPCountry* cape = game.Country("cape");
        SPCountry* west = game.Country("west");
        west->mData.fortState = EFortState::FORT_ALIVE;
        west->mData.localHumanCombatStrengthMax = 1;
        cape->mData.healthyPopulation = people - 50;
        cape->mData.totalInfected = 50;
        std::shared_ptr<Vehicle> plane = Vehicle::Create();
        plane->type = EVehicleType::Airplane;
        plane->subType = EVehicleSubType::Fort;
        plane->actingDisease = game.disease;
        plane->SetRoute(west, cape);
        cape->VehicleArrived(*plane, 0);
        EXPECT_EQ(cape->fortState() == EFortState::FORT_ALIVE, fort) << people;
        EXPECT_EQ(game.world.fortCountries.contains(cape), fort) << people;
        EXPECT_FLOAT_EQ(west->mData.localHumanCombatStrengthMax, 1.01f) << people;
    }
}
