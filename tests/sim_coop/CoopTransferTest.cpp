/*
 * Moves people between the groups of a single country and checks that its totals and both
 * diseases' counts still agree. TransferPopulation is reached through Move, while TransferInfected
 * is called directly. A person who carries both diseases is counted as controlled by one and
 * uncontrolled by the other, and leaves the healthy total only once. The cases write the starting
 * counts straight into the data, so each has to set up a matching state itself.
 */
#include "CoopFixture.h"
#include "support/TestEnvironment.h"

namespace {
using Pop = EPopulationType;

/// One country of a thousand healthy people whose two diseases start with the given counts.
struct Country2 {
    Country2() : game({}, {}) {
        c = game.countries[1];
        for (int i = 0; i < 2; ++i) {
            local[i] = static_cast<CoopLocalDisease*>(game.diseases[std::size_t(i)]->GetLocalDisease(c));
        }
        c->mData.originalPopulation = c->mData.healthyPopulation = 1000;
        for (CoopLocalDisease* ld : local) {
            // Each disease keeps its own number of people it has not infected, apart from the
            // country's healthy total, so both need the thousand.
            ld->mData.uninfectedPopulation = 1000;
        }
    }
    // Changes only these two counts; a test that depends on the healthy or uninfected numbers
    // adjusts them itself.
    void Set(int i, std::int64_t controlled, std::int64_t uncontrolled) {
        local[i]->mData._controlledInfected = controlled;
        local[i]->mData.uncontrolledInfected = uncontrolled;
    }
    // attribution is the share of the deaths credited to the disease that is not acting.
    double Move(double n, Pop from, int acting, Pop to, double attribution = 0) {
        return c->TransferPopulation(n, from, game.diseases[std::size_t(acting)], to, attribution);
    }
    CoopGame game;
    CoopCountry* c = nullptr;
    CoopLocalDisease* local[2] = {};
};
} // namespace

TEST(CoopTransfers, FractionsWaitInThePipeAndANegativeNumberMovesBack) {
    Country2 k;
    // 0.4 and 0.8 are below one person, so nothing moves yet; the third call makes 1.2 and moves
    // one.
    EXPECT_EQ(k.Move(0.4, Pop::HEALTHY, 0, Pop::INFECTED), 0.0);
    EXPECT_EQ(k.Move(0.4, Pop::HEALTHY, 0, Pop::INFECTED), 0.0);
    EXPECT_EQ(k.local[0]->controlledInfected(), 0);
    k.Move(0.4, Pop::HEALTHY, 0, Pop::INFECTED);
    EXPECT_EQ(k.local[0]->controlledInfected(), 1);
    EXPECT_EQ(k.c->healthyPopulation(), 999);

    Country2 back;
    back.Set(0, 20, 0);
    back.Move(-5, Pop::HEALTHY, 0, Pop::INFECTED);
    EXPECT_EQ(back.local[0]->controlledInfected(), 15);
    EXPECT_EQ(back.c->healthyPopulation(), 1005);
}

TEST(CoopTransfers, SharedPeopleStayConsistentBetweenTheTwoDiseases) {
    {
        Country2 k; // under immune shock each new infection counts four times
        k.local[0]->mData.immuneShockCounter = 1;
        k.Move(10, Pop::HEALTHY, 0, Pop::INFECTED);
        EXPECT_EQ(k.local[0]->controlledInfected(), 40);
        EXPECT_EQ(k.c->healthyPopulation(), 960);
    }
    {
        Country2 k; // curing the first disease's own people frees those the second also infects
        k.Set(0, 10, 0);
        k.Set(1, 0, 4);
        k.c->mData.healthyPopulation = 990;
        k.Move(10, Pop::INFECTED, 0, Pop::HEALTHY);
        EXPECT_EQ(k.local[0]->controlledInfected(), 0);
        EXPECT_EQ(k.local[1]->controlledInfected(), 4);
        EXPECT_EQ(k.local[1]->uncontrolledInfected(), 0);
        // Of the ten cured, four still carry the second disease and pass into its control; the
        // other six bring 990 up to 996.
        EXPECT_EQ(k.c->healthyPopulation(), 996);
    }
    {
        Country2 k; // the defender is credited its share of the dead
        k.Set(0, 8, 0);
        k.Set(1, 0, 8);
        k.Move(8, Pop::INFECTED, 0, Pop::DEAD, 0.25);
        EXPECT_EQ(k.c->deadPopulation(), 8);
        // A quarter of the 8 dead, 2, goes to the second disease and the other 6 to the first.
        EXPECT_EQ(k.local[0]->killedPopulation(), 6);
        EXPECT_EQ(k.local[1]->killedPopulation(), 2);
        EXPECT_EQ(k.local[1]->uncontrolledInfected(), 0);
    }
}

TEST(CoopTransfers, ArrivalsFromOutsideCountOnlyAsPopulationWhenPeopleCanCarryBoth) {
    for (const bool multiple : {true, false}) {
        Country2 k;
        k.game.world.allowMultipleInfections = multiple;
        k.Move(50, Pop::NONE, 0, Pop::HEALTHY);
        EXPECT_EQ(k.c->originalPopulation(), 1050) << multiple;
        EXPECT_EQ(k.c->healthyPopulation(), multiple ? 1000 : 1050) << multiple;
    }
}

TEST(CoopTransfers, NewInfectionsTakeTheOtherDiseasesPeopleOnceTheHealthyRunOut) {
    Country2 k;
    k.c->mData.healthyPopulation = 0;
    k.Set(1, 30, 0);
    k.local[0]->mData.uninfectedPopulation = 30;
    // Returns the number that found nobody to infect: 50 wanted less 30 placed.
    EXPECT_EQ(k.c->TransferInfected(50, k.game.diseases[0]), 20.0); // only 30 not yet infected by the first
    EXPECT_EQ(k.local[0]->controlledInfected(), 0);
    // The second disease keeps control of its 30 people, so the first holds the same ones as
    // uncontrolled.
    EXPECT_EQ(k.local[0]->uncontrolledInfected(), 30);
    EXPECT_EQ(k.local[1]->controlledInfected(), 30);
}
