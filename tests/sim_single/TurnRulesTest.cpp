/*
 * Checks single rules of the turn by building a quiet game, writing the fields a rule reads
 * straight into the model, running one update and comparing what changed. Most tests walk a table
 * whose rows sit on either side of a threshold, and each row gets a game of its own so that
 * nothing carries over. Chance is controlled by a random source created after the game, so that
 * setting up the world does not use up the scripted values. Where a test compares the recorded
 * ranges, their upper end is exclusive: a draw from 1 to 3 is stored as {1, 4}. Populations set
 * directly need not add up; moves through TransferPopulation keep the books.
 */
#include "model/TestModel.h"
#include "model/Vehicle.h"
#include "sim_single/SinglePlayerGame.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
/// Answers the first whole-number draw from `low` to `high` (both included) with `roll` and every other draw from a
/// seeded stream. The disease turn's first draw from 0 to 100 is the nexus roll, its first from 1 to 100 or 150 the
/// DNA bubble's.
class FirstRoll : public RandomSource {
public:
    // The bounds are kept as the caller thinks of them, both included; Range adds one to the upper
    // bound when it compares.
    FirstRoll(int low, int high, int roll) : low(low), high(high), roll(roll), scope(*this) {}
    explicit FirstRoll(int roll) : FirstRoll(0, 100, roll) {}
    std::int64_t Range(std::int64_t from, std::int64_t to) override {
        // Every request is noted, matched or not, so a test can tell which draws took place and in
        // what order.
        ranges.push_back({from, to});
        // The counter is raised only when the range matches, because the conditions before it are
        // checked first. The first match gives the fixed roll and later ones fall through to the
        // stream, so a count of at least 1 proves that the roll was asked for.
        if (from == low && to == high + 1 && rolls++ == 0) {
            return roll;
        }
        return seeded.Range(from, to);
    }
    // Fractions are not recorded and do not touch the counter; only whole-number draws can be the
    // fixed roll.
    float Unit() override { return seeded.Unit(); }

    int rolls = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;

private:
    int low, high, roll;
    SeededDraws seeded{1};
    // Declared last, so it is set up after the members that Range reads and taken down before
    // them.
    RandomSource::Scope scope;
};

/// A game in which nobody catches the disease or dies of it but by the rule under test.
GameSetup StillGame(EDiseaseType type = EDiseaseType::BACTERIA) {
    // Fields left out keep their defaults, here seed 1 and the Classic game type. A research value
    // of -1 stops the cure from advancing by itself, which would otherwise shift thresholds that
    // depend on it.
    return {.type = type, .infectiousness = 0, .lethality = 0, .research = -1};
}
} // namespace

// The chance is the field plus 2, at most 10, and the roll must be strictly below it. With 3.5 the
// limit is 5.5, so rolls 0 to 5 seed, six in all; 7.5 gives 9.5 and so ten rolls; 20 would give 22
// but is held at 10. A field of -5 still leaves a limit of 2, which rolls 0 and 1 meet.
TEST(SinglePlayerTurnRules, TheNexusIsSeededOnARollBelowTheChanceRaisedToTwoAndCappedAtTen) {
    struct Case {
        float nexusMinInfect;
        int seededIn101;
    };
    for (const Case c : {Case{20, 10}, Case{7.5f, 10}, Case{3.5f, 6}, Case{0.5f, 3}, Case{-5, 2}}) {
        int seeded = 0;
        // Tries each possible roll once, in a new game, since a seeding changes the infected count
        // that the next roll would be measured against.
        for (int roll = 0; roll <= 100; ++roll) {
            SinglePlayerGame game(StillGame());
            game.disease->nexusMinInfect(c.nexusMinInfect);
            // The west already has infected people when the simulation starts, so only the
            // difference shows the seeding.
            const std::int64_t before = game.Local("west")->allInfected();
            FirstRoll draws(roll);
            game.disease->GameUpdate();
            // Without this check, a turn that never asked for the roll would look the same as a
            // roll that failed.
            ASSERT_GE(draws.rolls, 1);
            const std::int64_t added = game.Local("west")->allInfected() - before;
            EXPECT_EQ(added, roll < c.seededIn101 ? 1 : 0) << c.nexusMinInfect << " roll " << roll;
            seeded += int(added);
        }
        EXPECT_EQ(seeded, c.seededIn101) << c.nexusMinInfect;
    }
}

// The total runs from 1 to 10: budgets of 0 and 998 give one flask, 1999 gives two, 4998 four and
// 20000 ten, which fits adding one before dividing by a thousand and cutting off the fraction.
// Broken flasks come off first by the lost public order, and the research share of what is left is
// rounded up. With 5000 and 0.25, five flasks give 1.25, so 2 are researched and 3 stay empty.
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
        // Half of cape's 500000 people are marked dead without touching the healthy count, because
        // only the dead share is needed to bring public order down.
        cape->mData.deadPopulation = c.halfDead ? cape->mData.originalPopulation / 2 : 0;
        local->cureResearchAllocation(c.cureResearchAllocation);
        local->GameUpdate();
        // Confirms the public order that the flask figures rest on. At one half, 5 of 10 flasks
        // break, and an allocation of 0.01 still claims one of the other five.
        ASSERT_EQ(cape->publicOrder(), c.halfDead ? 0.5f : 1.0f);
        EXPECT_EQ(local->mData.flaskBroken, c.broken) << c.medicalBudget;
        EXPECT_EQ(local->mData.flaskResearched, c.researched) << c.medicalBudget << " " << c.cureResearchAllocation;
        EXPECT_EQ(local->mData.flaskEmpty, c.empty) << c.medicalBudget << " " << c.cureResearchAllocation;
    }
}

// With a length of 8, the table fits a share of (counter - 2) / 8, held between 0 and 1: a counter
// of 6 gives 4 / 8, so 50 of 100 deaths rise as zombies, and 10 or more turns them all. Once the
// day is done the full share stays, and with neither flag set nobody rises.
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
        // The infected must exist before the update, since the deaths are taken from them; the
        // quiet game starts cape with none.
        cape->TransferPopulation(1000, EPopulationType::HEALTHY, game.disease, EPopulationType::INFECTED, 0);
        // Fixes the deaths of this turn at 100, as a lethality of 0 would otherwise give none to
        // share out.
        local->deadPopulationOverride(100);
        local->GameUpdate();
        EXPECT_EQ(local->mData.zombie, c.zombies) << c.zdayCounter;
        EXPECT_EQ(local->mData.killedPopulation, c.dead) << c.zdayCounter;
        // The split between zombies and dead must not change how many leave the infected: 1000 -
        // 100 in every row.
        EXPECT_EQ(local->allInfected(), 900) << c.zdayCounter;
    }
}

// At 25 turns and a tenth dead the limit is 2 x 1.0 x 1 = 2: a share of 0.17 draws 1.87 and
// passes, 0.19 draws 2.09 and fails. At 50 turns the limit doubles to 4, and with 0.6 dead it
// falls back to 2. The step from 0.94 to 0.95 dead is a cutoff of its own, as the product would
// still be above 0 there.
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
        SinglePlayerGame game(StillGame(EDiseaseType::TOLVAN));
        SPDisease& d = *game.disease;
        // The turn is set well above the largest gap in the table, so that subtracting 100 still
        // gives a valid earlier day.
        game.world.DiseaseTurn(200);
        // Removes bubbles left from the start of the game, as the size check below counts whatever
        // is on the map.
        game.world.ClearBonusIcons();
        d.wormBubbleLastDay(200 - c.sinceLast);
        d.wormPlaneChance(2);
        d.globalDeadPercent(c.deadPercent);
        d.cureFlag(c.cured);
        // The order decides the pick: a draw of 0 takes the first candidate, so west wins whenever
        // it qualifies.
        d.infectedCountries = {game.Country("west"), game.Country("east")};
        game.Local("west")->mData.infectedPercent = c.westInfected;
        game.Local("west")->mData.deadPercent = c.westDead;
        game.Local("east")->mData.infectedPercent = 0.1f;
        // Repeats the bounds on a candidate as the table brackets them: 0.0337 infected is too few
        // and 0.0338 enough, while 0.7483 dead is too many and 0.7482 still accepted.
        const bool westCandidate = c.westInfected > 0.0337f && c.westDead < 0.7483f;
        // The first value is the roll and the second the pick. Rows with a single candidate leave
        // the second unused, which is why this test does not demand an empty script.
        ScriptedDraws draws({c.roll, 0});
        d.CheckTolvanBubble();
        const QList<std::shared_ptr<BonusIcon>>& icons = game.world.GetBonusIcons();
        const std::string label = std::to_string(c.sinceLast) + " " + std::to_string(c.deadPercent) + " " +
                                  std::to_string(c.roll) + " " + std::to_string(c.westInfected);
        if (c.bubbleIn == nullptr) {
            EXPECT_TRUE(icons.isEmpty()) << label;
            // A failed attempt must leave the last day alone; otherwise each failure would start
            // the waiting time again.
            EXPECT_EQ(d.wormBubbleLastDay(), 200 - c.sinceLast) << label;
            continue;
        }
        ASSERT_EQ(icons.size(), 1) << label;
        EXPECT_EQ(icons[0]->type, EBonusIconType::TOLVAN);
        EXPECT_EQ(icons[0]->country->id(), QString::fromLatin1(c.bubbleIn)) << label;
        // One candidate takes no draw; of two, the draw from 0 to 1 picks one.
        using Ranges = std::vector<std::pair<std::int64_t, std::int64_t>>;
        // The roll itself is drawn as a fraction and so is missing from the ranges; only the pick
        // between two candidates shows up.
        EXPECT_EQ(draws.ranges, westCandidate ? Ranges({{0, 2}}) : Ranges()) << label;
        // A bubble restarts the count from the current turn, 200.
        EXPECT_EQ(d.wormBubbleLastDay(), 200);
        EXPECT_EQ(d.numWormBubblesWithoutTouch(), 1);
    }
}

// The toll is (2 x dead + infected) / people x priority / 100. With 100000 dead and 300000
// infected that is 0.25: a share of 0.19 draws 0.247 and sends the plane, 0.2 draws 0.26 and does
// not. Swapping the two counts lifts the toll to 0.35, so the same share of 0.25, which draws
// 0.325, now passes. Awareness must be above 0.5, not equal to it.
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
        // The five countries hold four million people; a round million makes the shares in the
        // table easy to follow.
        game.world.totalPopulation = 1000000;
        game.world.ClearVehicles();
        d.superCureCountry(cape);
        // The scripted 0 for the destination takes the first entry, which is why the plane is
        // expected in the west.
        d.infectedCountries = {game.Country("west"), game.Country("east")};
        d.globalAwareness(c.awareness);
        d.globalPriority(50);
        d.totalDead(c.dead);
        d.totalInfected(c.infected);
        d.cureFlag(c.cured);
        local->mData.turnsSinceBluePlane = c.turnsSincePlane;
        // Stays empty for rows that stop before the roll: too early, too little awareness, or
        // already cured. A row that fails the roll leaves its last two values unused.
        std::deque<double> script;
        if (c.turnsSincePlane >= 21 && c.awareness > 0.5f && !c.cured) {
            script = {c.roll, 0, 0}; // the roll, the destination and the plane's start delay
        }
        ScriptedDraws draws(script);
        local->GameUpdate();
        const std::string label = std::to_string(c.turnsSincePlane) + " " + std::to_string(c.roll);
        // The counter goes up on turns without a plane, from 20 to 21, and back to 0 when one
        // leaves. With the cure flag set it stands still at 40.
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

// The cure lost is 30 percent at difficulty 0 and 25 percent at 1, whatever the lab was doing.
// From difficulty 2 the state matters: an active lab costs 14 percent and an inactive one 10, so
// 1000 falls to 860 or 900.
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
        SinglePlayerGame game(StillGame(EDiseaseType::FENDOR_FLU));
        SPDisease& d = *game.disease;
        SPCountry* cape = game.Country("cape");
        SPLocalDisease* local = game.Local("cape");
        d.difficulty(c.difficulty);
        d.globalCureResearch(1000);
        // Set on the raw data along with the day count, so that the update finds a lab partly worn
        // down in the chosen state.
        cape->mData.apeLabStatus = c.lab;
        // Wearing 3 down by 5 ends below zero, which is what destroys the lab; a count the rampage
        // could not use up would leave it standing.
        cape->mData.labDayCount = 3; // the rampage wears it down by 5
        local->mData.apeStatusRampage = 1;
        local->mData.apeRampageMission = 1;
        local->GameUpdate();
        EXPECT_FLOAT_EQ(d.globalCureResearch(), c.cureLeft) << c.difficulty << " " << int(c.lab);
        EXPECT_EQ(cape->apeLabStatus(), EApeLabState::APE_LAB_DESTROYED);
        // The rampage is spent in the same update, so it cannot strike again on the next turn.
        EXPECT_EQ(local->mData.apeStatusRampage, 0);
    }
}

// A negative preset means the days are drawn, from 10 to 40 with both ends possible. A preset of 0
// or more is used as it is, with no draw, so 0 really means no wait. Whether the arrival is
// written to the replay depends on the host's flag, not on the preset: the row with preset 0 is
// recorded and the replaying one is not.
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
        // Drops entries noted while the game was being set up, so that the comparison at the end
        // sees the arrival alone.
        game.host.replay.clear();
        std::shared_ptr<Vehicle> plane = Vehicle::Create();
        plane->type = EVehicleType::Airplane;
        plane->subType = EVehicleSubType::MiniFort;
        plane->actingDisease = game.disease;
        plane->SetRoute(game.Country("east"), cape);
        // A start value of 1 gives the change something to show against: the arrival brings it to
        // 1.1.
        cape->mData.battleVictoryCount = 1;
        ScriptedDraws draws(c.draws);
        cape->VehicleArrived(*plane, c.preset);
        EXPECT_EQ(game.disease->daysUntilMinifortPlaneSpawn(), c.days) << c.preset;
        if (!c.draws.empty()) {
            EXPECT_EQ(draws.ranges, (std::vector<std::pair<std::int64_t, std::int64_t>>{{10, 41}}));
        }
        EXPECT_FLOAT_EQ(cape->mData.battleVictoryCount, 1.1f);
        // The host joins the kind and the text with a space, and the text is the plane's id, a
        // colon and the days. The id comes from the plane itself, since it is given out when the
        // plane is created.
        const QStringList recorded =
            c.replaying
                ? QStringList{}
                : QStringList{QStringLiteral("VEHICLE_PLANE_MINIFORT_ARRIVED %1:%2").arg(plane->id).arg(c.days)};
        EXPECT_EQ(game.host.replay, recorded) << c.preset;
    }
}

// The rows fit simple sums: shadow day is 5 plus its draw, V-day 15 plus its draw, the fort bonus
// -5 plus half the difficulty, and the vampire labs 10 plus the difficulty plus their draw. For
// difficulty 3 with draws 10, 10 and 2 that gives 15, 25, -3.5 and 15.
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
        // Must come before Initialise, which reads the difficulty for the fort bonus and the labs.
        d.difficulty(c.difficulty);
        ScriptedDraws draws(c.draws);
        d.Initialise();
        // The order of the draws is part of the check, as the script hands its values out in turn;
        // two draws changing places would give each other's value.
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
        // A chance of 0 keeps the worm's own bubble out of the turn, since it would move the last
        // day this test depends on.
        d.wormPlaneChance(0);
        // Ten times 20 plus 10 is 210, above the highest roll of 150, so only the pause can hold
        // the DNA bubble back.
        d.cureCompletePercent(20);
        // Equal points count as a turn without change. A fresh change of points skips the roll and
        // would hide what is tested.
        d.evoPointsPrevTurn(d.evoPoints());
        d.infectedCountries = {game.Country("west")};
        d.GameUpdate();
        EXPECT_EQ(BonusIconsOf(game.world, EBonusIconType::DNA), c.bubble ? 1 : 0)
            << int(c.type) << " " << c.sinceWormBubble;
    }
}

// The limit is strict: 200 people make no fort and 201 do. The 50 infected count among the living,
// so 150 healthy are not enough while 151 are. The fort already standing in the west gains one
// percent either way, so the strengthening does not depend on a new fort.
TEST(SinglePlayerTurnRules, AFortPlaneMakesAFortOnlyWhereMoreThanTwoHundredLiveAndStrengthensEveryFort) {
    for (const auto& [people, fort] : {std::pair{200, false}, {201, true}}) {
        SinglePlayerGame game(StillGame());
        SPCountry* cape = game.Country("cape");
        SPCountry* west = game.Country("west");
        // A fort that stood before the plane arrives is needed to tell the strengthening of the
        // others from the making of a new one.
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

// The roll must be strictly below 10 x cure + boost + 10, where the boost is reduced by the
// bubbles so far. A boost of 3 after one bubble gives 12, so 11 passes and 12 does not; a cure of
// 0.5 gives 15. A PARASITE below 200 points gained keeps the whole boost, giving 13, but rolls up
// to 150; at 200 it falls back to the common rule, where 12 fails.
TEST(SinglePlayerTurnRules, ADnaBubbleNeedsARollBelowTenTimesTheCurePlusTheBoostPlusTen) {
    struct Case {
        EDiseaseType type;
        int dnaGained, turn;
        bool pointsChanged;
        int stagnantTurns, evoBoost, bubblesSoFar;
        float cureComplete;
        bool showing;
        int rollTop; // the roll is drawn from 1 to this; 0: not drawn
        int roll;
        bool bubble;
        int evoBoostAfter;
    };
    using enum EDiseaseType;
    const Case cases[] = {
        {BACTERIA, 0, 50, false, 0, 0, 0, 0, false, 100, 9, true, 0},
        {BACTERIA, 0, 50, false, 0, 0, 0, 0, false, 100, 10, false, 0},
        {BACTERIA, 0, 50, false, 0, 3, 1, 0, false, 100, 11, true, 3}, // the boost less the bubbles so far
        {BACTERIA, 0, 50, false, 0, 3, 1, 0, false, 100, 12, false, 3},
        {BACTERIA, 0, 50, false, 0, 0, 0, 0.5f, false, 100, 14, true, 0},
        {BACTERIA, 0, 50, false, 0, 0, 0, 0.5f, false, 100, 15, false, 0},
        {PARASITE, 199, 50, false, 0, 3, 1, 0, false, 150, 12, true, 3}, // the whole boost, from 1 to 150
        {PARASITE, 199, 50, false, 0, 3, 1, 0, false, 150, 13, false, 3},
        {PARASITE, 200, 50, false, 0, 3, 1, 0, false, 100, 12, false, 3},
        {BACTERIA, 0, 10, false, 0, 0, 0, 0, false, 0, 1, false, 0},
        {BACTERIA, 0, 11, false, 0, 0, 0, 0, false, 100, 1, true, 0},
        {BACTERIA, 0, 50, true, 0, 0, 0, 0, false, 0, 1, false, 0},
        {BACTERIA, 0, 50, true, 1, 0, 0, 0, false, 100, 1, true, 0}, // a change does not reset the count
        {BACTERIA, 0, 50, false, 2, 0, 0, 0, false, 0, 1, false, 1}, // the third: a boost, the count back to 0
        {BACTERIA, 0, 50, false, 0, 0, 0, 0, true, 0, 1, false, 0},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        SPDisease& d = *game.disease;
        // The type is changed after the game has started, so that the start itself is the same in
        // every row.
        d.diseaseData.diseaseType = c.type;
        game.world.DiseaseTurn(c.turn);
        game.world.ClearBonusIcons();
        d.dnaPointsGained(c.dnaGained);
        // One point more than the current total stands for a change since the last turn; equal
        // totals stand for stagnation.
        d.evoPointsPrevTurn(d.evoPoints() + (c.pointsChanged ? 1 : 0));
        // A count of 2 becomes the third stagnant turn, which raises the boost to 1 and skips the
        // roll. With a count of 1, a change of points no longer prevents the roll.
        d.diseaseData.numTurnsWithoutEvoChange = c.stagnantTurns;
        d.evoBoost(c.evoBoost);
        d.diseaseData.numDNABubbles = c.bubblesSoFar;
        d.cureCompletePercent(c.cureComplete);
        d.dnaBubbleShowing(c.showing);
        d.infectedCountries = {game.Country("west")};
        // In rows that expect no roll the upper bound is 0, a range the turn does not ask for, so
        // the other draws come from the stream.
        FirstRoll draws(1, c.rollTop, c.roll);
        d.GameUpdate();
        const std::string label = std::to_string(int(c.type)) + " turn " + std::to_string(c.turn) + " roll " +
                                  std::to_string(c.roll) + " boost " + std::to_string(c.evoBoost);
        // The nexus roll starts at 0, so a first range starting at 1 can only be the bubble's,
        // drawn ahead of it. If nothing was drawn, the list is empty and counts as not rolled.
        const bool rolled = !draws.ranges.empty() && draws.ranges.front().first == 1;
        EXPECT_EQ(rolled, c.rollTop != 0) << label;
        if (c.rollTop != 0) {
            EXPECT_EQ(draws.ranges.front().second, c.rollTop + 1) << label;
        }
        EXPECT_EQ(BonusIconsOf(game.world, EBonusIconType::DNA), c.bubble ? 1 : 0) << label;
        EXPECT_EQ(d.evoBoost(), c.evoBoostAfter) << label;
        // The number of bubbles feeds back into the next limit by lowering the boost, so it must
        // rise only when a bubble was really placed.
        EXPECT_EQ(d.diseaseData.numDNABubbles, c.bubblesSoFar + (c.bubble ? 1 : 0)) << label;
        EXPECT_EQ(d.numDNABubblesWithoutTouch(), c.bubble ? 1 : 0) << label;
    }
}

// DNA and DEATH draw 1 to 3 points, and a PARASITE doubles the DNA. A bonus takes a second draw
// and moves the points by one if that draw is below its size: with bonus 2, a draw of 1 lifts 2 to
// 3 and a draw of 2 changes nothing; a negative bonus lowers them the same way. CURE pays 2 to 5,
// and only with its flag. INFECT and CURE points do not count as DNA gained. In a replay nothing
// is drawn or paid.
TEST(SinglePlayerTurnRules, TappedBubblesPayTheirDrawsAdjustedByTheBubbleBonuses) {
    using Ranges = std::vector<std::pair<std::int64_t, std::int64_t>>;
    struct Case {
        EBonusIconType icon;
        EDiseaseType type;
        int bonus; // orange for DNA, red for INFECT, the blue flag for CURE
        float severity;
        bool replaying;
        std::deque<double> draws;
        int points, dnaPoints;
        Ranges ranges;
    };
    using enum EBonusIconType;
    using T = EDiseaseType;
    // The infect points grow with the logarithm of the severity. The drawn fraction sets a factor
    // from 0.4 to 1, so with a logarithm of 2 a draw of 1 gives 1 x 2 + 1 = 3. A severity of 0 has
    // no logarithm and still pays 1.
    const float e2 = std::exp(2.0f); // ln gives 2
    const Case cases[] = {
        {DNA, T::BACTERIA, 0, 1, false, {1}, 1, 1, {{1, 4}}},
        {DNA, T::BACTERIA, 0, 1, false, {3}, 3, 3, {{1, 4}}},
        {DNA, T::PARASITE, 0, 1, false, {3}, 6, 6, {{1, 4}}},
        {DNA, T::BACTERIA, 2, 1, false, {2, 1}, 3, 3, {{1, 4}, {0, 8}}},
        {DNA, T::BACTERIA, 2, 1, false, {2, 2}, 2, 2, {{1, 4}, {0, 8}}},
        {DNA, T::BACTERIA, -2, 1, false, {3, 1}, 2, 2, {{1, 4}, {0, 8}}},
        {DNA, T::BACTERIA, -2, 1, false, {3, 2}, 3, 3, {{1, 4}, {0, 8}}},
        {DNA, T::BACTERIA, -2, 1, false, {1, 0}, 1, 1, {{1, 4}, {0, 8}}}, // never below 1
        {DNA, T::BACTERIA, 0, 1, true, {}, 0, 0, {}},
        {INFECT, T::BACTERIA, 0, 1, false, {0.5}, 1, 0, {}}, // ln 1 = 0
        {INFECT, T::BACTERIA, 0, 0, false, {0.5}, 1, 0, {}},
        {INFECT, T::BACTERIA, 0, e2, false, {1}, 3, 0, {}},
        {INFECT, T::BACTERIA, 0, e2, false, {0}, 2, 0, {}}, // 0.4 x 2 + 1 = 1.8 rounds to 2
        {INFECT, T::BACTERIA, 2, e2, false, {1, 1}, 4, 0, {{0, 13}}},
        {INFECT, T::BACTERIA, 2, e2, false, {1, 2}, 3, 0, {{0, 13}}},
        {INFECT, T::BACTERIA, -2, e2, false, {1, 1}, 2, 0, {{0, 12}}},
        {INFECT, T::BACTERIA, 0, e2, true, {}, 0, 0, {}},
        {DEATH, T::BACTERIA, 0, 1, false, {3}, 3, 3, {{1, 4}}},
        {DEATH, T::BACTERIA, 0, 1, true, {}, 0, 0, {}},
        {CURE, T::BACTERIA, 0, 1, false, {}, 0, 0, {}},
        {CURE, T::BACTERIA, 1, 1, false, {5}, 5, 0, {{2, 6}}},
        {CURE, T::BACTERIA, 1, 1, true, {}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        SPDisease& d = *game.disease;
        d.diseaseData.diseaseType = c.type;
        // One column serves three kinds of bubble, so the bonus goes only to the field of the icon
        // at hand and the others are switched off.
        d.orangeBubbleMult(c.icon == DNA ? float(c.bonus) : 0);
        d.redBubbleMult(c.icon == INFECT ? float(c.bonus) : 0);
        d.blueBubbleBonusDNA(c.icon == CURE && c.bonus != 0);
        d.globalSeverity(c.severity);
        // This boost and the counters after it start above zero, so that a reset by the tap can be
        // told from a field nobody touched.
        d.evoBoost(4);
        d.numDNABubblesWithoutTouch(2);
        d.numInfectBubblesWithoutTouch(2);
        d.numCureBubblesWithoutTouch(2);
        d.dnaBubbleShowing(true);
        // Achievements gained during the start would otherwise add to the count checked at the
        // end.
        game.world.ClearAchievements();
        game.host.replaying = c.replaying;
        // The disease may already hold points, so the payment is measured as a difference. Both
        // totals are taken before the tap.
        const int points = d.evoPoints(), dnaPoints = d.dnaPointsGained();
        BonusIcon icon(&d, game.Country("west"), c.icon);
        ScriptedDraws draws(c.draws);
        d.OnBonusIconClicked(icon);
        const std::string label = std::to_string(int(c.icon)) + " " + std::to_string(c.bonus) + " " +
                                  std::to_string(c.severity) + (c.replaying ? " replaying" : "");
        // An unused value would mean that a draw the row expects did not happen, even if the
        // points came out right.
        EXPECT_TRUE(draws.values.empty()) << label;
        EXPECT_EQ(draws.ranges, c.ranges) << label;
        EXPECT_EQ(d.evoPoints() - points, c.points) << label;
        EXPECT_EQ(d.dnaPointsGained() - dnaPoints, c.dnaPoints) << label;
        // What a tap resets, it resets in a replay too.
        EXPECT_EQ(d.evoBoost(), c.icon == DNA ? 0 : 4) << label;
        EXPECT_EQ(d.numDNABubblesWithoutTouch(), c.icon == DNA ? 0 : 2) << label;
        EXPECT_EQ(d.dnaBubbleShowing(), c.icon != DNA) << label;
        EXPECT_EQ(d.numInfectBubblesWithoutTouch(), c.icon == INFECT ? 0 : 2) << label;
        EXPECT_EQ(d.numCureBubblesWithoutTouch(), c.icon == CURE ? 0 : 2) << label;
        // Every cure bubble tapped in play counts for the achievement, whether or not it pays.
        EXPECT_EQ(game.world.achievements.count(static_cast<EAchievement>(53)), c.icon == CURE && !c.replaying ? 1 : 0)
            << label;
    }
}

// Each turn the clock gains the share of people left; at 1 or more a vehicle leaves and 1 is taken
// off. From 0.4, half the people bring it to 0.9 and nobody leaves; all of them bring it to 1.4,
// which leaves 0.4. Reaching exactly 1 is enough. A worm's severity of 50 halves the gain. A
// closed far end still draws the flip but stops the clock, and a closed own end stops the draws
// too.
TEST(SinglePlayerTurnRules, PlanesAndBoatsLeaveEachTimeTheRouteClockPassesOneAtTheShareOfPeopleLeft) {
    struct Case {
        const char* what;
        bool sea; // the boat goes from east to cape, the plane from west to the isle
        bool initialised;
        float clock;
        std::deque<double> draws; // [the clock's start, the direction,] the flip, [the start delay, a crossing, people]
        float peopleLeft;
        bool farEndOpen, ownEndOpen;
        float severity; // above 0: a worm disease, this severe where the trip starts
        bool carriers;  // the start has one infected, so the crossing is drawn
        bool vehicle, outbound;
        float clockAfter;
        int passengers;
    };
    // A flip draw below 80 turns the direction, so 79 sends the vehicle inbound. On a new route
    // the old clock of 9 is ignored: the fraction 0.75 starts it at 0.5, as a range from -1 to 1
    // would give, and a direction draw of 6 means outbound, 5 inbound.
    const Case cases[] = {
        {"a full clock", false, true, 0.5f, {80, 0}, 1, true, true, 0, false, true, true, 0.5f, 0},
        {"the flip", false, true, 0.5f, {79, 0}, 1, true, true, 0, false, true, false, 0.5f, 0},
        {"half the people", false, true, 0.4f, {80}, 0.5f, true, true, 0, false, false, true, 0.9f, 0},
        {"everybody", false, true, 0.4f, {80, 0}, 1, true, true, 0, false, true, true, 0.4f, 0},
        {"exactly one", false, true, 0, {80, 0}, 1, true, true, 0, false, true, true, 0, 0},
        {"the far airport closed", false, true, 0.5f, {80}, 1, false, true, 0, false, false, true, 0.5f, 0},
        {"the own airport closed", false, true, 0.5f, {}, 1, true, false, 0, false, false, true, 0.5f, 0},
        {"a worm slowed by severity", false, true, 0.4f, {80}, 1, true, true, 50, false, false, true, 0.9f, 0},
        {"a new route, outbound", false, false, 9, {0.75, 6, 80, 0}, 1, true, true, 0, false, true, true, 0.5f, 0},
        {"a new route, inbound", false, false, 9, {0.75, 5, 80, 0}, 1, true, true, 0, false, true, false, 0.5f, 0},
        {"passengers", false, true, 0.5f, {80, 0, 49, 7}, 1, true, true, 0, true, true, true, 0.5f, 7},
        {"no crossing", false, true, 0.5f, {80, 0, 50}, 1, true, true, 0, true, true, true, 0.5f, 0},
        {"a boat", true, true, 0.5f, {80, 0}, 1, true, true, 0, false, true, true, 0.5f, 0},
        {"the far port closed", true, true, 0.5f, {80}, 1, false, true, 0, false, false, true, 0.5f, 0},
        {"a worm's boat slowed by severity", true, true, 0.4f, {80}, 1, true, true, 50, false, false, true, 0.9f, 0},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        SPDisease& d = *game.disease;
        SPCountry* here = game.Country(c.sea ? "east" : "west");
        SPCountry* there = game.Country(c.sea ? "cape" : "isle");
        // The game gives west its one air route and east its one sea route, so the first entry is
        // the route under test.
        const std::shared_ptr<TravelRoute>& route = c.sea ? here->seaRoutes[0] : here->airRoutes[0];
        route->initialised = c.initialised;
        route->currentTime = c.clock;
        // A route already set up needs a known direction before the flip; the new ones draw
        // theirs.
        route->forward = true;
        game.disease->globalAirRate(0.3f); // a crossing on a draw below 50
        // With no infected at the start the crossing is not drawn, and the script for those rows
        // has no value for it.
        if (!c.carriers) {
            here->TransferPopulation(game.Local(c.sea ? "east" : "west")->allInfected(), EPopulationType::INFECTED, &d,
                                     EPopulationType::HEALTHY, 0);
        }
        // Both ends are scaled alike, so the row's share holds whichever end the rule measures.
        for (SPCountry* end : {here, there}) {
            end->mData.currentPopulation = std::int64_t(c.peopleLeft * float(end->mData.originalPopulation));
        }
        for (const auto& [end, open] : {std::pair{there, c.farEndOpen}, {here, c.ownEndOpen}}) {
            // One pair of columns covers both kinds of trip, by closing ports for boats and
            // airports for planes.
            c.sea ? end->portStatus(open) : end->airportStatus(open);
        }
        if (c.severity > 0) {
            // Only a worm disease is slowed by severity here, so the type is switched together
            // with it.
            d.diseaseData.diseaseType = EDiseaseType::TOLVAN;
            game.Local(c.sea ? "east" : "west")->localSeverity(c.severity);
        }
        game.world.ClearVehicles();
        ScriptedDraws draws(c.draws);
        // Only the country that holds the route is updated, as a full turn would make other draws
        // and upset the script.
        here->GameUpdate();
        EXPECT_TRUE(draws.values.empty()) << c.what;
        // The surplus over 1 must stay on the clock, or trips would come less often than the share
        // of people says.
        EXPECT_FLOAT_EQ(route->currentTime, c.clockAfter) << c.what;
        const QList<std::shared_ptr<Vehicle>>& vehicles = game.world.GetVehicles();
        ASSERT_EQ(vehicles.size(), c.vehicle ? 1 : 0) << c.what;
        if (c.vehicle) {
            const Vehicle& v = *vehicles[0];
            EXPECT_EQ(v.type, c.sea ? EVehicleType::Boat : EVehicleType::Airplane) << c.what;
            EXPECT_EQ(v.subType, EVehicleSubType::Normal) << c.what;
            EXPECT_EQ(v.source, c.outbound ? here : there) << c.what;
            EXPECT_EQ(v.destination, c.outbound ? there : here) << c.what;
            EXPECT_EQ(v.infectedTotal, c.passengers) << c.what;
        }
    }
}

// Infected pay for deaths first, then the healthy. With 250 infected and 100 + 200 deaths, 50
// healthy people make up the difference, and they are counted as infected on the way, so 50 leave
// the healthy and 50 are counted. New infections stop at the healthy there are: 499900 infected
// leave 100, so a wish for 300 moves 100.
TEST(SinglePlayerTurnRules, NewInfectionsAndDeathsMoveWholePeopleAndCountTheInfectedTakenFromTheHealthy) {
    struct Case {
        std::int64_t infected;
        float newInfected, deaths, extraDeaths; // the overrides of the turn and the extra deaths of the infected
        std::int64_t infectedAfter, deadAfter, healthyLost, counted;
    };
    // Cape has 500000 people and no neighbour; the disease itself infects and kills nobody.
    const Case cases[] = {
        {1000, 300, 0, 0, 1300, 0, 300, 300},     {1000, 0, 100, 0, 900, 100, 0, 0},
        {499900, 300, 0, 0, 500000, 0, 100, 100}, // only the healthy there are infected, and counted
        {50, 0, 100, 0, 0, 100, 50, 50},          // the infected run out: the healthy die, and count as infected
        {1000, 0, -100, 0, 1000, 0, 0, 0},        // no negative deaths
        {1000, 0, 0, 200, 800, 200, 0, 0},        {250, 0, 100, 200, 0, 300, 50, 50},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        SPCountry* cape = game.Country("cape");
        SPLocalDisease* local = game.Local("cape");
        SPDiseaseData& d = game.disease->diseaseData;
        cape->TransferPopulation(double(c.infected), EPopulationType::HEALTHY, game.disease, EPopulationType::INFECTED,
                                 0);
        // Taken after the transfer that sets up the infected, so that only the update's own moves
        // show in the difference.
        const std::int64_t healthy = cape->mData.healthyPopulation;
        local->mData.infectedPopulationOverride = c.newInfected;
        local->mData.deadPopulationOverride = c.deaths;
        // These deaths come on top of the override and are charged to the infected first, as the
        // row with 1000 infected shows: 200 extra deaths leave 800.
        local->mData.I2DAdditional = c.extraDeaths;
        // The disease's counters for the turn may already hold the transfer above, so they too are
        // compared by difference.
        const std::int64_t infectedBefore = d.infectedThisTurn, deadBefore = d.deadThisTurn;
        local->GameUpdate();
        const std::string label = std::to_string(c.infected) + " " + std::to_string(c.newInfected) + " " +
                                  std::to_string(c.deaths) + " " + std::to_string(c.extraDeaths);
        EXPECT_EQ(local->allInfected(), c.infectedAfter) << label;
        EXPECT_EQ(local->mData.killedPopulation, c.deadAfter) << label;
        // The dead are booked twice, by the disease in this country and by the country, and with
        // one disease both must agree.
        EXPECT_EQ(cape->mData.deadPopulation, c.deadAfter) << label;
        EXPECT_EQ(healthy - cape->mData.healthyPopulation, c.healthyLost) << label;
        EXPECT_EQ(d.infectedThisTurn - infectedBefore, c.counted) << label;
        EXPECT_EQ(d.deadThisTurn - deadBefore, c.deadAfter) << label;
        // The inputs last one turn. If they were not cleared, the same people would be infected or
        // killed again on the next.
        EXPECT_EQ(local->mData.I2DAdditional, 0) << label;
        EXPECT_EQ(local->mData.deadPopulationOverride, 0) << label;
        EXPECT_EQ(local->mData.infectedPopulationOverride, 0) << label;
    }
}

// The middle borders west and east, and in these rows only the west can be infected, which makes
// one land route. A draw of 29 lets the disease cross and 30 does not; the next draw says how many
// people catch it. With no infected neighbour, or nobody alive in the middle, nothing is drawn at
// all.
TEST(SinglePlayerTurnRules, AnUninfectedCountryCatchesTheDiseaseOverLandFromAnInfectedNeighbour) {
    struct Case {
        const char* what;
        bool westInfected, middleInfected, middleDead;
        std::deque<double> draws; // the crossing (below 30 with one land route), the people, the first bubble's delay
        std::int64_t middleAfter;
    };
    const Case cases[] = {
        {"a crossing of ten", true, false, false, {29, 10, 0}, 10},
        {"a crossing of one", true, false, false, {29, 1, 0}, 1},
        {"no crossing", true, false, false, {30}, 0},
        {"no infected neighbour", false, false, false, {}, 0},
        {"already infected", true, true, false, {0}, 1},
        {"nobody left alive", true, false, true, {}, 0},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        game.world.landRoutesMult = 1;
        SPCountry* west = game.Country("west");
        SPCountry* middle = game.Country("middle");
        if (!c.westInfected) {
            // The west starts infected, so its cases are returned to the healthy to leave the
            // middle without a source.
            west->TransferPopulation(double(game.Local("west")->allInfected()), EPopulationType::INFECTED, game.disease,
                                     EPopulationType::HEALTHY, 0);
        }
        if (c.middleInfected) {
            // A single case is enough to show that a country already infected takes no one over
            // the border: the count stays at 1 even with a draw of 0.
            middle->TransferPopulation(1, EPopulationType::HEALTHY, game.disease, EPopulationType::INFECTED, 0);
        }
        if (c.middleDead) {
            middle->TransferPopulation(double(middle->mData.healthyPopulation), EPopulationType::HEALTHY, game.disease,
                                       EPopulationType::DEAD, 0);
        }
        ScriptedDraws draws(c.draws);
        // Calls the middle's own update only, since the neighbours' turns would draw from the same
        // script.
        game.Local("middle")->GameUpdate();
        EXPECT_TRUE(draws.values.empty()) << c.what;
        EXPECT_EQ(game.Local("middle")->allInfected(), c.middleAfter) << c.what;
        // Infection must move people and not create them, so healthy, infected and dead still add
        // up to the original million.
        EXPECT_EQ(middle->mData.healthyPopulation + c.middleAfter + middle->mData.deadPopulation,
                  middle->mData.originalPopulation)
            << c.what;
    }
}

// Each row builds its vehicle and the state around it in send, and looks at the result in check.
// Between the two the arrival is run once, directly on the destination. The rows cover the cases
// where the load depends on what the source still has, where a plane flies on, and where a fort
// must be standing.
TEST(SinglePlayerTurnRules, ArrivingVehiclesBringTheirPeopleZombiesCureAndFortHealth) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Vehicle>(SinglePlayerGame&)> send;
        std::function<void(SinglePlayerGame&, const std::string&)> check;
    };
    const auto vehicle = [](SinglePlayerGame& game, EVehicleSubType subType, const char* from, const char* to) {
        // The vehicle is not put on the world's list, so any vehicle found there afterwards was
        // launched by the arrival itself.
        auto v = Vehicle::Create();
        v->type = EVehicleType::Airplane;
        v->subType = subType;
        v->actingDisease = game.disease;
        v->SetRoute(game.Country(from), game.Country(to));
        return v;
    };
    // Thirty zombies from west to middle.
    const auto horde = [&](SinglePlayerGame& game) {
        auto v = vehicle(game, EVehicleSubType::Normal, "west", "middle");
        v->type = EVehicleType::ZombieHorde;
        // The load is 30 in every horde row, so a source of two or one zombies shows how the horde
        // is cut to what is there.
        v->AddZombies(*game.disease, 30);
        return v;
    };
    const auto turn = [](SinglePlayerGame& game, const char* where, std::int64_t n, EPopulationType to) {
        game.Country(where)->TransferPopulation(double(n), EPopulationType::HEALTHY, game.disease, to, 0);
    };
    using P = EPopulationType;
    using S = SinglePlayerGame&;
    using L = const std::string&;
    const Case cases[] = {
        {"passengers",
         [&](S g) {
             auto v = vehicle(g, EVehicleSubType::Normal, "west", "isle");
             v->AddInfected(*g.disease, 7);
             return v;
         },
         [](S g, L what) {
             EXPECT_EQ(g.Local("isle")->allInfected(), 7) << what;
             EXPECT_EQ(g.Country("isle")->mData.healthyPopulation, 500000 - 7) << what;
         }},
        {"a horde from a country of zombies",
         [&](S g) {
             turn(g, "west", 100, P::ZOMBIE);
             // A counter above zero lets the row show that a horde coming from here wakes the
             // zombies and sets it back to 0.
             g.Local("west")->zombieInactivityCounter(9);
             return horde(g);
         },
         [](S g, L what) {
             EXPECT_EQ(g.Local("west")->zombie(), 70) << what;
             EXPECT_EQ(g.Local("middle")->zombie(), 30) << what;
             EXPECT_EQ(g.Local("west")->zombieInactivityCounter(), 0) << what;
         }},
        {"a horde from a country of two zombies",
         [&](S g) {
             turn(g, "west", 2, P::ZOMBIE);
             return horde(g);
         },
         [](S g, L what) {
             // Both zombies move and no third is made up: the horde delivers 2, not the 30 it was
             // loaded with.
             EXPECT_EQ(g.Local("west")->zombie(), 0) << what;
             EXPECT_EQ(g.Local("middle")->zombie(), 2) << what;
         }},
        {"a horde from a country of one zombie raises one of its dead",
         [&](S g) {
             turn(g, "west", 1, P::ZOMBIE);
             // The five dead are needed for the last zombie's horde: one of them rises, so the
             // west keeps 1 zombie, the middle gets 1 and 4 dead remain.
             turn(g, "west", 5, P::DEAD);
             return horde(g);
         },
         [](S g, L what) {
             EXPECT_EQ(g.Local("west")->zombie(), 1) << what;
             EXPECT_EQ(g.Country("west")->mData.deadPopulation, 4) << what;
             EXPECT_EQ(g.Local("middle")->zombie(), 1) << what;
         }},
        {"a cure plane flies on to the cure's country",
         [&](S g) {
             g.disease->superCureCountry(g.Country("cape"));
             return vehicle(g, EVehicleSubType::Cure, "east", "west");
         },
         [](S g, L what) {
             ASSERT_EQ(g.world.GetVehicles().size(), 1) << what;
             EXPECT_EQ(g.world.GetVehicles()[0]->subType, EVehicleSubType::Cure) << what;
             // The plane goes on from where it landed, so the west becomes the source and the
             // cure's country the destination.
             EXPECT_EQ(g.world.GetVehicles()[0]->source, g.Country("west")) << what;
             EXPECT_EQ(g.world.GetVehicles()[0]->destination, g.Country("cape")) << what;
             EXPECT_EQ(BonusIconsOf(g.world, EBonusIconType::CURE), 1) << what;
             EXPECT_EQ(g.disease->numCureBubblesWithoutTouch(), 1) << what;
         }},
        {"a cure plane home again",
         [&](S g) {
             g.disease->superCureCountry(g.Country("west"));
             return vehicle(g, EVehicleSubType::Cure, "east", "west");
         },
         [](S g, L what) {
             // At the cure's country the trip is over, yet the arrival still leaves its bubble.
             EXPECT_TRUE(g.world.GetVehicles().isEmpty()) << what;
             EXPECT_EQ(BonusIconsOf(g.world, EBonusIconType::CURE), 1) << what;
         }},
        // The fort heals a tenth of its maximum, then the maximum grows by the difficulties and 11, keeping the share.
        {"escapees reach a fort",
         [&](S g) {
             SPCountry* cape = g.Country("cape");
             cape->fortState(EFortState::FORT_ALIVE);
             cape->localHumanCombatStrengthMax(1);
             g.Local("cape")->fortHealth(50);
             g.Local("cape")->fortHealthMax(100);
             g.disease->difficultyVariable(2);
             g.disease->difficulty(1);
             return vehicle(g, EVehicleSubType::FortEscapees, "west", "cape");
         },
         [](S g, L what) {
             // The maximum is 100 + 2 + 1 + 11 = 114. Healing comes first, 50 + 10 = 60 of 100,
             // and that share of 0.6 is then kept, which gives 68.4.
             EXPECT_FLOAT_EQ(g.Local("cape")->fortHealthMax(), 114) << what;
             EXPECT_FLOAT_EQ(g.Local("cape")->fortHealth(), 0.6f * 114) << what;
             EXPECT_FLOAT_EQ(g.Country("cape")->localHumanCombatStrengthMax(), 1.01f) << what;
         }},
        {"escapees find no fort",
         [&](S g) {
             // The fort's state is left as it is, so the same health figures must come through
             // unchanged.
             g.Local("cape")->fortHealth(50);
             g.Local("cape")->fortHealthMax(100);
             return vehicle(g, EVehicleSubType::FortEscapees, "west", "cape");
         },
         [](S g, L what) {
             EXPECT_FLOAT_EQ(g.Local("cape")->fortHealthMax(), 100) << what;
             EXPECT_FLOAT_EQ(g.Local("cape")->fortHealth(), 50) << what;
         }},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        // Empties vehicles and bubbles before send runs, as the checks count what the arrival
        // adds.
        game.world.ClearVehicles();
        game.world.ClearBonusIcons();
        std::shared_ptr<Vehicle> v = c.send(game);
        v->destination->VehicleArrived(*v, 0);
        c.check(game, c.what);
    }
}

// The first row gives 0.1 x 5 + 4 = 4.5, cut to 4 people; the second 0.1 x 1000 + 4 = 104. In the
// third, 504 would be too many, so a quarter of 400, 100, is used. Points run from 1 to 3 at
// difficulties 0 and 1, and from 1 to 2 at difficulty 2.
TEST(SinglePlayerTurnRules, AWormPlaneInfectsBySourceShareOrAQuarterOfItsInfectedAndPaysByTheDifficulty) {
    struct Case {
        float sourceShare; // infected at the source
        std::int64_t sourceInfected;
        int difficulty;
        std::deque<double> draws; // the share's multiplier, the points
        std::int64_t infected;
        int points;
        std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    };
    // The share times the draw, plus 4, but never more than a quarter of the source's infected.
    const Case cases[] = {
        {0.1f, 100000, 0, {5, 1}, 4, 1, {{5, 1001}, {1, 4}}},
        {0.1f, 100000, 1, {1000, 3}, 104, 3, {{5, 1001}, {1, 4}}},
        {0.5f, 400, 2, {1000, 2}, 100, 2, {{5, 1001}, {1, 3}}},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        SPCountry* west = game.Country("west");
        SPCountry* isle = game.Country("isle");
        // The share and the count are set apart from each other, so that the third row can pair a
        // large share with few infected and reach the cap.
        west->mData.infectedPercent = c.sourceShare;
        west->mData.totalInfected = c.sourceInfected;
        game.disease->difficulty(c.difficulty);
        auto plane = Vehicle::Create();
        plane->type = EVehicleType::Airplane;
        plane->subType = EVehicleSubType::Tolvan;
        plane->SetRoute(west, isle);
        // Read before the arrival, as the payment is added to points the disease may already have.
        const int points = game.disease->evoPoints();
        ScriptedDraws draws(c.draws);
        // With -1 for both presets the people and the points are drawn, in that order; the ranges
        // below confirm both draws.
        isle->ProcessTolvanPlaneArrival(*plane, game.disease, -1, -1);
        EXPECT_EQ(draws.ranges, c.ranges) << c.sourceInfected;
        EXPECT_EQ(game.Local("isle")->allInfected(), c.infected) << c.sourceInfected;
        EXPECT_EQ(game.disease->evoPoints() - points, c.points) << c.sourceInfected;
        EXPECT_FLOAT_EQ(isle->govLocalInfectiousness(), 1) << c.sourceInfected;
    }
}

// The bubble needs one person or fewer left among the living: 499000 dead and 999 zombies leave
// one, while 998 leave two. Zombies count like the dead. Without a zombie day, begun or done, even
// 499999 dead bring nothing.
TEST(SinglePlayerTurnRules, ADeathBubbleComesOnceWhenAllButOneAreDeadOrZombiesAfterZombieDayBegins) {
    struct Case {
        bool zday, zdayDone;
        std::int64_t dead, zombies; // of cape's 500000
        bool bubble;
    };
    const Case cases[] = {
        {true, false, 499999, 0, true},    {true, false, 499998, 0, false},  {false, true, 499000, 999, true},
        {false, true, 499000, 998, false}, {false, false, 499999, 0, false},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame());
        game.disease->diseaseData._zday = c.zday ? 1 : 0;
        game.disease->diseaseData._zdayDone = c.zdayDone ? 1 : 0;
        game.disease->zdayLength(1);
        SPCountry* cape = game.Country("cape");
        // Moves real people instead of writing the counts, so that country and local disease agree
        // on who is left.
        cape->TransferPopulation(double(c.dead), EPopulationType::HEALTHY, game.disease, EPopulationType::DEAD, 0);
        cape->TransferPopulation(double(c.zombies), EPopulationType::HEALTHY, game.disease, EPopulationType::ZOMBIE, 0);
        // Cleared after the transfers, so that only a bubble placed by the update is counted.
        game.world.ClearBonusIcons();
        game.Local("cape")->GameUpdate();
        const std::string label = std::to_string(c.dead) + " " + std::to_string(c.zombies);
        EXPECT_EQ(BonusIconsOf(game.world, EBonusIconType::DEATH), c.bubble ? 1 : 0) << label;
        if (c.bubble) {
            // The same conditions still hold on the second update, so a count of 1 shows that the
            // bubble is remembered and not placed again.
            game.Local("cape")->GameUpdate();
            EXPECT_EQ(BonusIconsOf(game.world, EBonusIconType::DEATH), 1) << label << ": once only";
        }
    }
}

// The day ends when the counter passes its length: from 4 it reaches 5 and goes on, from 5 it
// reaches 6 and ends. The first fort then comes 6 plus the drawn days, 16 or 36. With no zombies
// the counter stays at 5 and the shares do not grow, so a day cannot run out before anyone has
// risen.
TEST(SinglePlayerTurnRules, ZombieDayGrowsItsDeadAndInfectedEachTurnAndEndsPastItsLength) {
    struct Case {
        int counter;
        float zombieShare;
        std::deque<double> draws; // the days from the end to the first fort, 10 to 30
        int counterAfter;
        bool over;
        int fortDay;
    };
    const Case cases[] = {
        {3, 0.1f, {}, 4, false, 0},   {4, 0.1f, {}, 5, false, 0}, {5, 0.1f, {10}, 6, true, 16},
        {5, 0.1f, {30}, 6, true, 36}, {5, 0, {}, 5, false, 0}, // no zombies yet: the day waits
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame(EDiseaseType::GREVIK));
        SPDiseaseData& d = game.disease->diseaseData;
        d._zday = 1;
        d.zdayLength = 5;
        d.zdayCounter = c.counter;
        d.globalZombiePercent = c.zombieShare;
        d.zdayDead = 0.1f;
        d.zdayInfected = 0.01f;
        ScriptedDraws draws(c.draws);
        game.disease->GrevikUpdate();
        const std::string label = std::to_string(c.counter) + " " + std::to_string(c.zombieShare);
        // Only the rows that end the day have a value in their script, so this also shows that the
        // end made its draw.
        EXPECT_TRUE(draws.values.empty()) << label;
        if (!c.draws.empty()) {
            EXPECT_EQ(draws.ranges, (std::vector<std::pair<std::int64_t, std::int64_t>>{{10, 31}})) << label;
        }
        const bool ran = c.zombieShare > 0;
        EXPECT_EQ(d.zdayCounter, c.counterAfter) << label;
        // One turn takes the dead share from 0.1 to 0.125 and the infected share from 0.01 to
        // 0.015, on the day's last turn as well.
        EXPECT_FLOAT_EQ(d.zdayDead, ran ? 0.125f : 0.1f) << label;
        EXPECT_FLOAT_EQ(d.zdayInfected, ran ? 0.015f : 0.01f) << label;
        EXPECT_EQ(game.disease->zday(), !c.over) << label;
        EXPECT_EQ(game.disease->zdayDone(), c.over) << label;
        EXPECT_EQ(d.fortSelectionDay, c.fortDay) << label;
    }
}

// The fort falls when more than 100 zombies face a garrison below the draw: 6999 against 7000
// falls, 7000 holds, and 100 zombies are too few even against a garrison of 200. At one victory or
// more a plane leaves; 0.9 is not enough. With mostly infected people at the target, a carrying
// roll of 9 brings 50 infected and a roll of 10 brings none, though the people are drawn either
// way.
TEST(SinglePlayerTurnRules, AFortFallsToZombiesBelowADrawnGarrisonAndItsVictoriesSendAFortPlane) {
    struct Case {
        const char* what;
        std::int64_t garrison, zombies; // west's fort: its healthy and infected, and its zombies
        float victories;                // west's battles won
        std::int64_t capeHealthy, capeInfected;
        float capeHealthyShare;
        bool capeHot, capeWealthy;
        std::deque<double> draws; // the garrison's draw, [the target, the carrying roll, the people, the delay]
        bool fallen;
        std::int64_t targets; // entries of the weighted list of targets; 0: no plane
        int carried;          // -1: no plane
    };
    // A plain target fills four places in the weighted list, and a hot, wealthy one with a healthy
    // share of 0.7 fills nine. The draws of 0 and 3 out of four and 8 out of nine, the ends of the
    // lists, must lead to cape.
    const Case cases[] = {
        {"fallen below the draw", 6999, 101, 0, 1000, 0, 0.5f, false, false, {7000}, true, 0, -1},
        {"holding at the draw", 7000, 101, 0, 1000, 0, 0.5f, false, false, {7000}, false, 0, -1},
        {"too few zombies to take it", 200, 100, 0, 1000, 0, 0.5f, false, false, {7000}, false, 0, -1},
        {"victories send a plane", 1000, 0, 1, 1000, 0, 0.5f, false, false, {200, 3, 10, 0}, false, 4, 0},
        {"a hot, wealthy, healthy target", 1000, 0, 1, 1000, 0, 0.7f, true, true, {200, 8, 10, 0}, false, 9, 0},
        {"too few victories", 1000, 0, 0.9f, 1000, 0, 0.5f, false, false, {200}, false, 0, -1},
        {"a target without healthy people", 1000, 0, 1, 0, 300, 0.5f, false, false, {200, 0, 50, 0}, false, 4, 50},
        {"mostly infected, a tenth carry", 1000, 0, 1, 300, 400, 0.5f, false, false, {200, 0, 9, 50, 0}, false, 4, 50},
        {"mostly infected, the rest not", 1000, 0, 1, 300, 400, 0.5f, false, false, {200, 0, 10, 50, 0}, false, 4, 0},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame(EDiseaseType::GREVIK));
        SPDisease& d = *game.disease;
        d.fortDifficultyModifier(1);
        SPCountry* west = game.Country("west");
        west->fortState(EFortState::FORT_ALIVE);
        game.world.AddFort(west);
        // The whole garrison is entered as healthy and the infected set to 0, so their sum is
        // exactly the number in the row.
        west->mData.healthyPopulation = c.garrison;
        west->mData.totalInfected = 0;
        west->mData.totalZombie = c.zombies;
        west->battleVictoryCount(c.victories);
        SPCountry* cape = game.Country("cape");
        cape->mData.healthyPopulation = c.capeHealthy;
        cape->mData.totalInfected = c.capeInfected;
        cape->mData.healthyPercent = c.capeHealthyShare;
        cape->hot(c.capeHot);
        cape->wealthy(c.capeWealthy);
        game.world.ClearVehicles();
        if (c.carried >= 0) {
            // Announced before the update, because a new fort plane writes this warning while it
            // is being sent.
            testenv::ExpectWarning("QELL NEW FORT: cape FROM: west");
        }
        ScriptedDraws draws(c.draws);
        d.GrevikUpdate();
        EXPECT_TRUE(draws.values.empty()) << c.what;
        // The garrison's draw comes first in every row, from 200 to 7000, even where there are too
        // few zombies for it to matter.
        EXPECT_EQ(draws.ranges.front(), (std::pair<std::int64_t, std::int64_t>{200, 7001})) << c.what;
        EXPECT_EQ(west->fortState(), c.fallen ? EFortState::FORT_DESTROYED : EFortState::FORT_ALIVE) << c.what;
        EXPECT_EQ(d.numAliveForts(), c.fallen ? 0 : 1) << c.what;
        const QList<std::shared_ptr<Vehicle>>& planes = game.world.GetVehicles();
        ASSERT_EQ(planes.size(), c.carried < 0 ? 0 : 1) << c.what;
        if (c.carried >= 0) {
            EXPECT_EQ(draws.ranges[1], (std::pair<std::int64_t, std::int64_t>{0, c.targets})) << c.what;
            EXPECT_EQ(planes[0]->subType, EVehicleSubType::Fort) << c.what;
            EXPECT_EQ(planes[0]->source, west) << c.what;
            EXPECT_EQ(planes[0]->destination, cape) << c.what;
            EXPECT_EQ(planes[0]->infectedTotal, c.carried) << c.what;
            // Sending the plane uses the victories up, so the next one must be earned from 0.
            EXPECT_EQ(west->battleVictoryCount(), 0) << c.what;
        }
    }
}

// The first row gives 2.2 x (10 x 1.0 x 1.5) = 33. Three standing labs lower the first factor to
// 0.7, giving 10.5 and so 10. A fourth lab is over the limit and stops the pressure altogether,
// although the formula would still give 3. With no public order the floor of 0.1 applies, 2.2 x 10
// x 0.1 = 2.2, so 2. A tessik value of 1 gives nothing.
TEST(SinglePlayerTurnRules, ApeLabPressureGrowsWithThePriorityAndFallsWithTheLabsAlreadyStanding) {
    struct Case {
        int tessik, labs;
        float priority, dead, order;
        int counterAfter;
    };
    // Three labs at most: (2.2 - 2 x labs / 4) x (priority / 5 x (1.2 - dead) x max(order x 1.5, 0.1)), truncated.
    const Case cases[] = {
        {2, 0, 50, 0.2f, 1, 33}, {2, 3, 50, 0.2f, 1, 10}, {2, 4, 50, 0.2f, 1, 0},    {1, 0, 50, 0.2f, 1, 0},
        {2, 0, 50, 0.7f, 1, 16}, {2, 0, 50, 0.2f, 0, 2},  {2, 2, 25, 0.2f, 0.5f, 4},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame(EDiseaseType::FENDOR_FLU));
        SPDiseaseData& d = game.disease->diseaseData;
        d.tessikWorking = c.tessik;
        d.apeTotalLabs = c.labs;
        d.apeMaxLabs = 3;
        d.globalPriority = c.priority;
        d.globalDeadPercent = c.dead;
        d.publicOrderAverage = c.order;
        // Started at 0, so the value after the update is the pressure of this one turn.
        d.labCounter = 0;
        d.labSpawnThreshold = 1000; // no new lab, and no draw for one
        ScriptedDraws draws;
        game.disease->FendorFluUpdate();
        EXPECT_EQ(d.labCounter, c.counterAfter) << c.tessik << " " << c.labs << " " << c.dead << " " << c.order;
    }
}

// The lab is judged before the day is counted: with 9 days it counts to 10 and stays inactive,
// with 10 it becomes active and the count stays. A master lab works from day 0. Without apes the
// lab goes on counting, to 11, but does not open. With nobody left it is destroyed, its days go
// back to 0 and the disease gains 2 points. Harder games may count more days a turn, so 9 can jump
// to 12.
TEST(SinglePlayerTurnRules, AnApeLabWorksOnceItHasCountedTenDaysAndCountsByTheDifficulty) {
    struct Case {
        const char* what;
        bool master, nobodyLeft, apes;
        float days;
        int difficulty, k; // the days counted are drawn from 0 to 1, 2 or 3 by the difficulty
        EApeLabState labAfter;
        float daysAfter;
        bool worked; // the lab's research ran
        int points;
    };
    using enum EApeLabState;
    const Case cases[] = {
        {"nine days", false, false, true, 9, 0, 1, APE_LAB_INACTIVE, 10, false, 0},
        {"ten days", false, false, true, 10, 0, 1, APE_LAB_ACTIVE, 10, true, 0},
        {"the master lab", true, false, true, 0, 0, 1, APE_LAB_ACTIVE, 0, true, 0},
        {"no apes", false, false, false, 10, 0, 1, APE_LAB_INACTIVE, 11, false, 0},
        {"nobody left", false, true, true, 10, 0, 1, APE_LAB_DESTROYED, 0, false, 2},
        {"medium", false, false, true, 9, 2, 2, APE_LAB_INACTIVE, 11, false, 0},
        {"brutal", false, false, true, 9, 3, 3, APE_LAB_INACTIVE, 12, false, 0},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game(StillGame(EDiseaseType::FENDOR_FLU));
        SPDiseaseData& d = game.disease->diseaseData;
        d.tessikWorking = 1;
        // Switched on in every row so that the fall of the lab pays its points; the other rows
        // show that nothing else does.
        d.labDestroyDnaFlag = 1;
        d.difficulty = c.difficulty;
        SPCountry* cape = game.Country("cape");
        SPLocalDisease* local = game.Local("cape");
        cape->apeLabStatus(APE_LAB_INACTIVE);
        cape->mData.labDayCount = c.days;
        local->mData.masterLabFlag = c.master ? 1 : 0;
        if (!c.apes) {
            local->mData.apeHealthyPopulation = 0;
        }
        if (c.nobodyLeft) {
            // For this disease the healthy are held as susceptible and immune, so each part is
            // moved to the dead by its own kind.
            cape->TransferPopulation(double(cape->mData.healthyPopulationSusceptible), EPopulationType::HEALTHY,
                                     game.disease, EPopulationType::DEAD, 0);
            cape->TransferPopulation(double(cape->mData.healthyPopulationImmune), EPopulationType::HEALTHY_IMMUNE,
                                     game.disease, EPopulationType::DEAD, 0);
            // The combined count is cleared as well, so that none of the three healthy figures
            // still shows anyone alive.
            cape->mData.healthyPopulation = 0;
        }
        const int points = game.disease->evoPoints();
        // The drone's roll is a fraction, so it does not appear in the ranges below. The days are
        // drawn even when the lab opens or falls and its count does not grow by them.
        ScriptedDraws draws({1, 0, double(c.k)}); // the drone's roll, its pressure, the days
        local->GameUpdate();
        EXPECT_TRUE(draws.values.empty()) << c.what;
        // The highest number of days a turn can count: 1 at difficulty 0, 2 at 1 and 2, and 3
        // above that. The recorded range ends one higher.
        const int m = c.difficulty <= 0 ? 1 : c.difficulty <= 2 ? 2 : 3;
        EXPECT_EQ(draws.ranges, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 6}, {0, m + 1}})) << c.what;
        EXPECT_EQ(cape->apeLabStatus(), c.labAfter) << c.what;
        EXPECT_FLOAT_EQ(cape->mData.labDayCount, c.daysAfter) << c.what;
        // Local research above 0 is the sign that the lab worked; opening and working happen in
        // the same update.
        EXPECT_EQ(local->mData.localCureResearch > 0, c.worked) << c.what;
        EXPECT_EQ(game.disease->evoPoints() - points, c.points) << c.what;
    }
}
