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
