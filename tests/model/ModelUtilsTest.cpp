/*
 * Checks ModelUtils and the weighted RandomPicker against exact expected values. Several tests put
 * a ScriptedDraws in scope, which hands out the listed values in order and records the ranges
 * asked for; another seeds the real stream twice and compares the draws. A helper that draws once
 * too often or too seldom shifts the values that follow.
 */
#include "model/ModelUtils.h"
#include "model/RandomPicker.h"
#include "model/TestModel.h"
#include "platform/Random.h"
#include "support/TestEnvironment.h"

#include <climits>
#include <set>

TEST(ModelUtils, IntRandIncludesBothEndsWithoutOverflow) {
    ScriptedDraws draws({1000, INT_MAX, 7});
    EXPECT_EQ(ModelUtils::IntRand(5, 1000), 1000);
    EXPECT_EQ(ModelUtils::IntRand(INT_MAX - 1, INT_MAX), INT_MAX);
    EXPECT_EQ(ModelUtils::IntRand(7, 7), 7); // no draw
    EXPECT_EQ(ModelUtils::IntRand(9, 3), 9); // max below min gives min, without a draw
    ASSERT_EQ(draws.ranges.size(), 2u);
    // The upper bound of a request is exclusive and 64 bits wide: 1000 is asked for as 1001, and
    // INT_MAX as INT_MAX + 1, which an int cannot hold.
    EXPECT_EQ(draws.ranges[0], std::make_pair(std::int64_t(5), std::int64_t(1001)));
    EXPECT_EQ(draws.ranges[1].second, std::int64_t(INT_MAX) + 1);
    EXPECT_EQ(draws.values.size(), 1u);
}

TEST(ModelUtils, DrawsComeFromTheProgramsOneStreamSoThatASeedRepeatsThem) {
    randomness::Seed(11);
    const int range = randomness::Range(0, 1000);
    const float unit = randomness::Unit();
    randomness::Seed(11);
    EXPECT_EQ(ModelUtils::IntRand(0, 999), range);
    EXPECT_EQ(ModelUtils::FloatRand(0, 1), unit);
    // The top of the int range lies one past an int bound: both ends still come up.
    std::set<int> top;
    std::set<bool> negative;
    for (int i = 0; i < 64; ++i) {
        top.insert(ModelUtils::IntRand(INT_MAX - 1, INT_MAX));
        negative.insert(ModelUtils::IntRand(INT_MIN, INT_MAX) < 0);
    }
    EXPECT_EQ(top, (std::set<int>{INT_MAX - 1, INT_MAX}));
    EXPECT_EQ(negative.size(), 2u);
}

TEST(ModelUtils, FloatRandReachesBothEnds) {
    ScriptedDraws draws({0.0, 1.0, 0.5});
    EXPECT_EQ(ModelUtils::FloatRand(2, 4), 2.0f);
    EXPECT_EQ(ModelUtils::FloatRand(2, 4), 4.0f);
    EXPECT_EQ(ModelUtils::FloatRand(3, 3), 3.0f);
}

TEST(ModelUtils, RoundingRules) {
    struct Case {
        double value;
        int toInt;
        std::int64_t toLong;
    };
    // RoundToInt takes halves to the even neighbour (2.5 to 2, 3.5 to 4), RoundToLong takes them
    // upwards (2.5 to 3, -2.5 to -2). 1e12 does not fit an int and saturates.
    const Case cases[] = {
        {2.5, 2, 3}, {3.5, 4, 4}, {-2.5, -2, -3}, {0.49999999, 0, 0}, {-0.4, 0, 0}, {1e12, INT_MAX, 1000000000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModelUtils::RoundToInt(c.value), c.toInt) << c.value;
        EXPECT_EQ(ModelUtils::RoundToLong(c.value), c.toLong) << c.value;
    }
    EXPECT_EQ(ModelUtils::Lerp(10, 20, 1.5), 20);
    EXPECT_EQ(ModelUtils::Lerp(10, 20, -1), 10);
    EXPECT_EQ(ModelUtils::Lerp(10, 20, 0.25), 12.5);
    // The bounds are reversed here, and the first one wins.
    EXPECT_EQ(ModelUtils::Clamp(5, 10, 1), 10);
    EXPECT_EQ(ModelUtils::TruncToInt(std::nan("")), 0);
    EXPECT_EQ(ModelUtils::FloorToInt(-0.5), -1);
}

TEST(ModelUtils, RandomPickerWalksWeights) {
    // The weights add up to 2.0, which scales these draws to r = 1.0 and r = 2.0.
    ScriptedDraws draws({0.5, 1.0});
    RandomPicker<int> picker;
    picker.Add(1, 1.0f);
    picker.Add(2, 0.5f);
    picker.Add(3, 0.5f);
    EXPECT_EQ(picker.Pick(), 1); // r = 1.0: the first weight equals r and stops the walk
    EXPECT_EQ(picker.Pick(), 3); // r = 2.0 runs past the end and takes the last
    EXPECT_FALSE(RandomPicker<int>().Pick());
}
