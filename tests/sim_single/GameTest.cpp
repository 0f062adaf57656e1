#include "model/ModelUtils.h"
#include "platform/Random.h"
#include "sim_single/SPCountry.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPLocalDisease.h"
#include "sim_single/SPPluginManager.h"
#include "sim_single/SPWorld.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <random>

namespace {
/// The model's draws from a seeded generator, so that a game repeats exactly.
class SeededDraws : public RandomSource {
public:
    explicit SeededDraws(unsigned seed) : engine(seed), scope(*this) {}
    std::int64_t Range(std::int64_t low, std::int64_t high) override {
        return high <= low ? low : std::uniform_int_distribution<std::int64_t>(low, high - 1)(engine);
    }
    float Unit() override {
        constexpr std::uint32_t steps = 1u << 24;
        return float(std::uniform_int_distribution<std::uint32_t>(0, steps)(engine)) / float(steps);
    }

private:
    std::mt19937 engine;
    Scope scope;
};

/// Three countries in a row, a million people each, and one bacterium starting in the first.
struct Game {
    explicit Game(float infectiousness, float lethality) {
        const char* ids[] = {"west", "middle", "east"};
        for (const char* id : ids) {
            auto* c = static_cast<SPCountry*>(world.AddCountry(std::make_unique<SPCountry>()));
            c->id(QString::fromLatin1(id));
            c->originalPopulation(1000000);
            c->medicalBudget(5000);
            countries.push_back(c);
        }
        for (int i = 0; i + 1 < 3; ++i) {
            countries[i]->AddNeighbour(countries[i + 1], 1.0f);
            countries[i + 1]->AddNeighbour(countries[i], 1.0f);
        }
        world.Start();
        disease = static_cast<SPDisease*>(world.AddDisease(std::make_unique<SPDisease>()));
        disease->diseaseType(EDiseaseType::BACTERIA);
        disease->globalInfectiousness(infectiousness);
        disease->globalLethality(lethality);
        world.SetNexus(disease, countries[0]); // the first person infected
        world.StartSimulation();
        SPPluginManager::InitialisePluginCallbacks();
    }
    /// Runs turns until the game ends; the turn it ended on, or 0.
    int Play(int turns) {
        for (int turn = 1; turn <= turns; ++turn) {
            world.GameUpdate();
            if (world.gameEnded) {
                return turn;
            }
        }
        return 0;
    }
    SPWorld world;
    std::vector<SPCountry*> countries;
    SPDisease* disease = nullptr;
};
} // namespace

TEST(SinglePlayerGame, ALethalDiseaseSpreadsOverLandAndWinsWhenNobodyIsLeft) {
    randomness::Seed(11);
    SeededDraws draws(11);
    Game game(2.0f, 0.6f);
    // Everyone is dead or infected by turn 20; the last infected die before the cure is ready.
    EXPECT_EQ(game.Play(400), 32);
    const int end = 32;
    EXPECT_TRUE(game.world.gameWon);
    EXPECT_EQ(game.world.winner, game.disease);
    EXPECT_EQ(game.world.turnsUntilGameEnd, 0);
    EXPECT_LE(game.disease->totalInfected(), 2);
    EXPECT_LE(game.disease->totalHealthy(), 2);
    for (SPCountry* c : game.countries) {
        EXPECT_GT(c->deadPopulation(), 900000) << c->id().toStdString(); // it crossed every border
    }
    EXPECT_EQ(game.disease->turnNumber(), end - 1); // the deciding turn does not run the disease
}

TEST(SinglePlayerGame, ACuredDiseaseLosesOnceTheLastInfectedRecovers) {
    randomness::Seed(5);
    SeededDraws draws(5);
    Game game(0.3f, 0.0f);
    // The cure is found while most people are still healthy; the game is lost on the turn after nobody is infected.
    EXPECT_EQ(game.Play(400), 109);
    EXPECT_FALSE(game.world.gameWon);
    EXPECT_EQ(game.world.winner, nullptr);
    EXPECT_TRUE(game.disease->cureFlag());
    EXPECT_EQ(game.disease->totalInfected(), 0);
    EXPECT_GT(game.disease->totalHealthy(), 2);
    EXPECT_EQ(game.disease->totalDead(), 0);
}

TEST(SinglePlayerGame, NoTurnUpToTheTenthEndsTheGame) {
    randomness::Seed(3);
    SeededDraws draws(3);
    Game game(0.0f, 0.0f);
    // The first infected leaves: nobody is infected, which after turn 10 would lose the game.
    game.countries[0]->TransferPopulation(1, EPopulationType::INFECTED, game.disease, EPopulationType::NONE, 0);
    EXPECT_EQ(game.Play(10), 0);
    EXPECT_EQ(game.disease->turnNumber(), 10); // every one of those turns ran the disease
}

TEST(SinglePlayerCountry, TransfersMoveWholePeopleAndReportTheShortfall) {
    Game game(0.0f, 0.0f);
    SPCountry* c = game.countries[1];
    SPDisease* d = game.disease;
    auto* ld = static_cast<SPLocalDisease*>(d->GetLocalDisease(c));
    EXPECT_EQ(c->TransferPopulation(0.4, EPopulationType::HEALTHY, d, EPopulationType::INFECTED, 0), 0.0);
    EXPECT_EQ(ld->controlledInfected(), 0);
    EXPECT_EQ(c->TransferPopulation(0.7, EPopulationType::HEALTHY, d, EPopulationType::INFECTED, 0), 0.0);
    EXPECT_EQ(ld->controlledInfected(), 1); // the fractions add up in the pipe

    c->TransferPopulation(3, EPopulationType::INFECTED, d, EPopulationType::DEAD, 0); // only 1 to give
    EXPECT_EQ(c->deadPopulation(), 1);
    EXPECT_EQ(c->TransferPopulation(-5, EPopulationType::INFECTED, d, EPopulationType::DEAD, 0), 4.0);
    EXPECT_EQ(ld->controlledInfected(), 1); // a negative number moves the other way
    EXPECT_EQ(c->deadPopulation(), 0);
    EXPECT_EQ(ld->killedPopulation(), 0);

    // Groups that belong to a disease cannot move without one.
    const std::int64_t healthy = c->healthyPopulation();
    EXPECT_EQ(c->TransferPopulation(10, EPopulationType::HEALTHY, nullptr, EPopulationType::INFECTED, 0), 10.0);
    EXPECT_EQ(c->healthyPopulation(), healthy);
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
