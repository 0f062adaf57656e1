#include "model/Technology.h"
#include "sim_single/SinglePlayerGame.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
/// What a game looked like at the end of each turn, for comparing two runs.
std::vector<std::int64_t> Trace(SinglePlayerGame& game, int turns) {
    std::vector<std::int64_t> trace;
    game.Play(turns, [&](int) {
        trace.push_back(game.disease->totalInfected());
        trace.push_back(game.disease->totalDead());
        trace.push_back(game.disease->evoPoints());
        trace.push_back(game.world.GetVehicles().size());
    });
    return trace;
}
} // namespace

TEST(SinglePlayerGame, ALethalDiseaseCrossesLandAirAndSeaAndWins) {
    SinglePlayerGame game({.infectiousness = 2.0f, .lethality = 0.6f, .research = -0.6f, .seed = 11});
    const int end = game.Play(400);
    ASSERT_GT(end, 10);
    EXPECT_TRUE(game.world.gameWon);
    EXPECT_EQ(game.world.winner, game.disease);
    EXPECT_EQ(game.world.turnsUntilGameEnd, 0);
    EXPECT_FALSE(game.disease->cureFlag());
    EXPECT_LE(game.disease->totalInfected(), 2);
    EXPECT_LE(game.disease->totalHealthy(), 2);
    // The isle has no land border and the cape only a sea route: planes and boats carried it there.
    for (SPCountry* c : game.countries) {
        EXPECT_GT(c->deadPopulation(), c->originalPopulation() * 9 / 10) << c->id().toStdString();
    }
    EXPECT_TRUE(game.unbalancedTurns.empty()) << "people lost on turn " << game.unbalancedTurns.front();
    EXPECT_EQ(game.disease->turnNumber(), end - 1);            // the deciding turn does not run the disease
    EXPECT_GT(game.disease->accumulatedInfections(), 3000000); // the local player's statistics
}

TEST(SinglePlayerGame, ACuredDiseaseIsLostOnceTheLastInfectedRecovers) {
    SinglePlayerGame game({.infectiousness = 0.3f, .lethality = 0.0f, .seed = 5});
    const int end = game.Play(400);
    ASSERT_GT(end, 10);
    EXPECT_FALSE(game.world.gameWon);
    EXPECT_EQ(game.world.winner, nullptr);
    EXPECT_TRUE(game.disease->cureFlag());
    EXPECT_EQ(game.disease->totalInfected(), 0);
    EXPECT_GT(game.disease->totalHealthy(), 2);
    EXPECT_EQ(game.disease->totalDead(), 0);
    EXPECT_GT(game.disease->accumulatedCures(), 0);
    EXPECT_TRUE(game.unbalancedTurns.empty());
}

TEST(SinglePlayerGame, TheSameSeedRepeatsTheRun) {
    const GameSetup setup{.infectiousness = 0.8f, .lethality = 0.1f, .seed = 7};
    std::vector<std::int64_t> first, second, other;
    {
        SinglePlayerGame game(setup);
        first = Trace(game, 60);
    }
    {
        SinglePlayerGame game(setup);
        second = Trace(game, 60);
    }
    {
        SinglePlayerGame game({.infectiousness = 0.8f, .lethality = 0.1f, .seed = 8});
        other = Trace(game, 60);
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

TEST(SinglePlayerGame, NoTurnUpToTheTenthEndsTheGame) {
    SinglePlayerGame game({.infectiousness = 0.0f, .lethality = 0.0f, .seed = 3});
    // The first infected leaves: nobody is infected, which after turn 10 would lose the game.
    game.countries[0]->TransferPopulation(1, EPopulationType::INFECTED, game.disease, EPopulationType::NONE, 0);
    EXPECT_EQ(game.Play(10), 0);
    EXPECT_EQ(game.disease->turnNumber(), 10); // every one of those turns ran the disease
}

TEST(SinglePlayerCountry, TransfersMoveWholePeopleAndReportTheShortfall) {
    SinglePlayerGame game({.infectiousness = 0.0f, .lethality = 0.0f});
    SPCountry* c = game.countries[1];
    SPDisease* d = game.disease;
    SPLocalDisease* ld = game.Local("middle");
    using Pop = EPopulationType;
    EXPECT_EQ(c->TransferPopulation(0.4, Pop::HEALTHY, d, Pop::INFECTED, 0), 0.0);
    EXPECT_EQ(ld->controlledInfected(), 0);
    EXPECT_EQ(c->TransferPopulation(0.7, Pop::HEALTHY, d, Pop::INFECTED, 0), 0.0);
    EXPECT_EQ(ld->controlledInfected(), 1); // the fractions add up in the pipe

    c->TransferPopulation(3, Pop::INFECTED, d, Pop::DEAD, 0); // only 1 to give
    EXPECT_EQ(c->deadPopulation(), 1);
    EXPECT_EQ(c->TransferPopulation(-5, Pop::INFECTED, d, Pop::DEAD, 0), 4.0);
    EXPECT_EQ(ld->controlledInfected(), 1); // a negative number moves the other way
    EXPECT_EQ(c->deadPopulation(), 0);
    EXPECT_EQ(ld->killedPopulation(), 0);

    const std::int64_t healthy = c->healthyPopulation();
    // Groups that belong to a disease cannot move without one, and a rate gone wrong moves nobody.
    EXPECT_EQ(c->TransferPopulation(10, Pop::HEALTHY, nullptr, Pop::INFECTED, 0), 10.0);
    for (double wrong : {std::nan(""), double(INFINITY), -double(INFINITY)}) {
        EXPECT_EQ(c->TransferPopulation(wrong, Pop::HEALTHY, d, Pop::DEAD, 0), 0.0);
    }
    EXPECT_EQ(c->healthyPopulation(), healthy);
    EXPECT_EQ(game.People(), game.Population());
}

TEST(SinglePlayerCountry, AnApeDiseaseTakesTheHealthyFromTheSusceptibleAndGivesThemBackToTheHealthy) {
    using Pop = EPopulationType;
    struct Case {
        double number;
        Pop from, to;
        std::int64_t healthy, susceptible, infected; // the changes
    };
    // A negative number moves the other way; the susceptible stand in for a `from` of HEALTHY in either role.
    const Case cases[] = {
        {40, Pop::HEALTHY, Pop::INFECTED, 0, -40, 40},
        {-40, Pop::HEALTHY, Pop::INFECTED, 0, 40, -40},
        {40, Pop::INFECTED, Pop::HEALTHY, 40, 0, -40},
        {-40, Pop::INFECTED, Pop::HEALTHY, -40, 0, 40},
        {40, Pop::HEALTHY_SUSCEPTIBLE, Pop::HEALTHY, 40, -40, 0},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game({.type = EDiseaseType::FENDOR_FLU, .infectiousness = 0, .lethality = 0});
        SPCountry* middle = game.Country("middle");
        SPLocalDisease* ld = game.Local("middle");
        middle->mData.healthyPopulation = 1000000;
        middle->mData.healthyPopulationSusceptible = 600000;
        ld->controlledInfected(100);
        EXPECT_EQ(middle->TransferPopulation(c.number, c.from, game.disease, c.to, 0), 0.0);
        EXPECT_EQ(middle->healthyPopulation() - 1000000, c.healthy) << c.number << " " << int(c.from);
        EXPECT_EQ(middle->healthyPopulationSusceptible() - 600000, c.susceptible) << c.number << " " << int(c.from);
        EXPECT_EQ(ld->controlledInfected() - 100, c.infected) << c.number << " " << int(c.from);
    }
}

TEST(SinglePlayerCountry, PropertiesLiveInTheRecord) {
    SPCountry c;
    c.id(QStringLiteral("north"));
    EXPECT_STREQ(c.mData.id, "north");
    c.hot(true);
    EXPECT_EQ(c.mData._hot, 1);
    c.mData.publicOrder = 0.25f;
    EXPECT_EQ(c.publicOrder(), 0.25f);
    c.isNuclear(true);
    EXPECT_FALSE(c.isNuclear());

    SPDisease d;
    EXPECT_TRUE(d.symptomCostIncrease());
    EXPECT_TRUE(d.showExtraPopups());
    EXPECT_FALSE(d.cureFlag());
    d.scenario(QStringLiteral("x"));
    EXPECT_TRUE(d.isScenario());
    d.scenario(QString());
    EXPECT_FALSE(d.isScenario());
    d.superCureCountry(&c);
    EXPECT_EQ(d.diseaseData.superCureCountryNumber, -1 /* c has no number yet */);
    d.nexus(nullptr);
    EXPECT_EQ(d.diseaseData.nexusCountryNumber, -1);
    d.globalDeadPriority(3);
    EXPECT_EQ(d.globalDeadPriority(), 0.0f);
}

TEST(SinglePlayerGame, DivisionsByZeroGiveZeroInsteadOfInfinity) {
    // An empty country: its shares and its planes' rate are 0, not NaN.
    SinglePlayerGame game({.infectiousness = 0.5f, .lethality = 0.1f});
    SPCountry* isle = game.countries[3];
    isle->mData.originalPopulation = 0;
    isle->mData.healthyPopulation = 0;
    game.Play(12);
    EXPECT_EQ(isle->mData.infectedPercent, 0.0f);
    EXPECT_EQ(isle->mData.healthyPercent, 0.0f);
    EXPECT_EQ(isle->myUninfectedPercentage(), 0.0f);
    EXPECT_FALSE(std::isnan(game.disease->globalInfectedPercent()));

    // The score divides by the log of the turn, which is 0 on the first turns.
    SPDisease& d = *game.disease;
    d.globalSeverity(2);
    d.evoPointsSpent(10);
    d.evoPoints(5);
    d.globalCureResearch(0);
    d.globalDeadPercent(0);
    for (auto [turn, score] : {std::pair{1, 800}, {2, 800}, {3, 800}, {8, 400}}) {
        d.turnNumber(turn);
        EXPECT_EQ(d.GetScore(true, false), score) << "turn " << turn;
    }
}

// The score is taken in single precision: in double the won scenario would give 10592592 and the lost game 128.
TEST(SinglePlayerGame, TheScoreIsComputedInSinglePrecision) {
    struct Case {
        bool won, scenario;
        int spent;
        int score;
    };
    SinglePlayerGame game({});
    SPDisease& d = *game.disease;
    game.world.scenarioScoreMultiplier = 1.3f;
    d.turnNumber(3);
    d.globalSeverity(1);
    d.globalDeadPercent(0);
    d.cureRequirements(3);
    d.evoPoints(0);
    for (const Case& c : {Case{true, true, 0, 10592591}, Case{false, false, 200156, 129}}) {
        d.evoPointsSpent(c.spent);
        d.globalCureResearch(c.won ? 1 : 0); // a third of the cure, or none
        EXPECT_EQ(d.GetScore(c.won, c.scenario), c.score) << c.won;
    }
}

TEST(SinglePlayerGame, TheScoreWeighsTheDifficultyAndTheDiseaseType) {
    struct Case {
        int difficulty;
        EDiseaseType type;
        int won, lost;
    };
    // Turn 8 (ln 8 floored is 2), a tenth of the cure (a fifth of that for zombies), severity 1, 16 spent and 5 kept,
    // half a percent dead: x = floor(2.6 x type factor x difficulty factor + 0.5), or 18.2 x the zombie factor. Apes
    // then scale x by a half infected and a fifth dead: 1.5. Won gives 10 x, lost floor(10 ln x).
    const Case cases[] = {
        {0, EDiseaseType::BACTERIA, 30, 10},    {1, EDiseaseType::VIRUS, 90, 21},
        {2, EDiseaseType::BIO_WEAPON, 190, 29}, {3, EDiseaseType::PRION, 280, 33},
        {4, EDiseaseType::TUTORIAL, 30, 10},    {1, EDiseaseType::TOLVAN, 110, 23},
        {3, EDiseaseType::TOLVAN, 340, 35},     {0, EDiseaseType::GREVIK, 180, 28},
        {1, EDiseaseType::GREVIK, 730, 42},     {2, EDiseaseType::GREVIK, 1820, 52},
        {3, EDiseaseType::GREVIK, 1820, 52},    {3, EDiseaseType::FENDOR_FLU, 460, 38},
        {2, EDiseaseType::VAMPIRE, 210, 30},
    };
    SinglePlayerGame game({});
    SPDisease& d = *game.disease;
    d.turnNumber(8);
    d.globalSeverity(1);
    d.evoPointsSpent(16);
    d.evoPoints(5);
    d.cureRequirements(100);
    d.globalCureResearch(10);
    d.globalDeadPercent(0.005f);
    d.diseaseData.apeTotalPopulation = 1000;
    d.apeTotalInfected(500);
    d.apeTotalDead(200);
    for (const Case& c : cases) {
        d.difficulty(c.difficulty);
        d.diseaseData.diseaseType = c.type;
        EXPECT_EQ(d.GetScore(true, false), c.won) << c.difficulty << " " << int(c.type);
        EXPECT_EQ(d.GetScore(false, false), c.lost) << c.difficulty << " " << int(c.type);
    }
}

// The rates are summed and shared in single precision: 8388609 + 0.7 is 8388610, and 1002 x 5/6 is 835, where double
// precision would move one person fewer.
TEST(SinglePlayerGame, PopulationMovesAreSummedInSinglePrecision) {
    {
        SinglePlayerGame game({.infectiousness = 0.7f / 30, .lethality = 0});
        SPCountry* west = game.Country("west");
        west->originalPopulation(20'000'000);
        west->healthyPopulation(20'000'000);
        west->TransferPopulation(29, EPopulationType::HEALTHY, game.disease, EPopulationType::INFECTED, 0);
        game.Local("west")->infectedPopulationOverride(8388609);
        game.Play(1);
        EXPECT_EQ(game.disease->infectedThisTurn(), 8388610);
    }
    // The ordinary, the ape and the vampire turn each sum both rates so: 8388610 fall ill and 8388610 die.
    for (const EDiseaseType type : {EDiseaseType::BACTERIA, EDiseaseType::FENDOR_FLU, EDiseaseType::VAMPIRE}) {
        SCOPED_TRACE(enums::Text(type).toStdString());
        SinglePlayerGame game({.type = type, .infectiousness = 0.7f / 30, .lethality = 0.7f / 30});
        SPCountry* cape = game.Country("cape");
        SPLocalDisease* local = game.Local("cape");
        cape->originalPopulation(40'000'000);
        cape->healthyPopulation(40'000'000);
        cape->currentPopulation(40'000'000);
        cape->healthyPopulationSusceptible(40'000'000);
        cape->TransferPopulation(30, EPopulationType::HEALTHY, game.disease, EPopulationType::INFECTED, 0);
        local->infectedPopulationOverride(8388609);
        local->deadPopulationOverride(8388609);
        local->GameUpdate();
        EXPECT_EQ(local->allInfected(), 30);
        EXPECT_EQ(local->killedPopulation(), 8388610);
        EXPECT_EQ(cape->healthyPopulation(), 40'000'000 - 30 - 8388610);
    }
    {
        SinglePlayerGame game({.type = EDiseaseType::GREVIK, .infectiousness = 0, .lethality = 0});
        game.disease->zday(true);
        game.disease->zdayLength(6);
        game.disease->zdayCounter(7); // u = 5/6
        game.Local("west")->deadPopulationOverride(1002);
        game.Play(1);
        EXPECT_EQ(game.Local("west")->zombie(), 835);
        EXPECT_EQ(game.Country("west")->deadPopulation(), 167);
    }
}

TEST(SinglePlayerGame, WithoutAZombieDayLengthEveryDeathOfTheDayRises) {
    SinglePlayerGame game({.type = EDiseaseType::GREVIK, .infectiousness = 0, .lethality = 1});
    game.countries[0]->TransferPopulation(9, EPopulationType::HEALTHY, game.disease, EPopulationType::INFECTED, 0);
    game.disease->zday(true);
    game.disease->zdayLength(0);
    game.Play(1);
    EXPECT_GE(game.Local("west")->zombie(), 10);
    EXPECT_EQ(game.countries[0]->deadPopulation(), 0);
    EXPECT_TRUE(game.unbalancedTurns.empty());
}

TEST(SinglePlayerGame, DeEvolvingCostsTheGridsPriceScaledByTheTechnologyAndNeverLessThanTheEvolvingCostNegated) {
    struct Case {
        ETechType grid;
        int cost;
        float multiplier;
        int evolve, deEvolve;
    };
    using enum ETechType;
    // Extra costs 2, 3 and 4 and de-evolving prices 5, 6 and 7 for symptoms, abilities and transmissions.
    const Case cases[] = {
        {symptom, 0, 0, 2, 5},    {ability, 0, 0, 3, 6},         {transmission, 0, 0, 4, 7}, {symptom, 20, 0, -18, 18},
        {ability, 0, 1.5f, 3, 9}, {transmission, 0, 0.5f, 4, 3}, {symptom, 9, 0.5f, -7, 7},
    };
    for (const Case& c : cases) {
        SinglePlayerGame game({.infectiousness = 0, .lethality = 0});
        SPDiseaseData& d = game.disease->diseaseData;
        d.geneticDrift = 0;
        d.symptomExtraCost = 2;
        d.abilityExtraCost = 3;
        d.transmissionExtraCost = 4;
        d.symptomDevolveCost = 5;
        d.abilityDevolveCost = 6;
        d.transmissionDevolveCost = 7;
        Technology tech;
        tech.gridType = c.grid;
        tech.cost = c.cost;
        tech.devolveCostMultipler = c.multiplier;
        EXPECT_EQ(game.disease->GetEvolveCost(tech), c.evolve) << int(c.grid) << " " << c.cost;
        EXPECT_EQ(game.disease->GetDeEvolveCost(tech), c.deEvolve)
            << int(c.grid) << " " << c.cost << " " << c.multiplier;
    }
}
