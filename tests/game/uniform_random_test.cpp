/*
 * Checks that two new UniformRandom objects give the same numbers, and that one stays within [0,
 * 1) and spreads evenly over ten buckets.
 */
#include "game/uniform_random.h"

#include <gtest/gtest.h>

#include <cmath>

using kelvor::UniformRandom;

TEST(UniformRandom, EveryRunStartsTheSameSequence) {
    UniformRandom first;
    UniformRandom second;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(first.next(), second.next()) << i;
    }
}

TEST(UniformRandom, StaysInsideZeroToOneAndFillsItEvenly) {
    UniformRandom random;
    constexpr int Draws = 200000;
    int buckets[10] = {};
    for (int i = 0; i < Draws; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // The assertions above keep the index within 0 to 9; 1.0 would write past the array.
        ++buckets[static_cast<int>(r * 10)];
    }
    for (int count : buckets) {
        // About 20000 each; four standard deviations either side.
        EXPECT_NEAR(count, Draws / 10, 540);
    }
}
