/*
 * Checks that seeded random numbers repeat exactly, stay in range and are evenly spread. range
 * draws integers from min up to but not including max, and value draws floats from 0 up to but not
 * including 1. Both advance the same generator, so the order and number of calls decide what comes
 * next. The seeds are fixed, so the statistical checks give the same result on each run.
 */
#include "engine/device/SeededRandom.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(DeviceRandom, ASeedReplaysTheSameSequence) {
    engine::SeededRandom a(20240601), b(20240601), other(20240602);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        int x = a.range(-50, 50);
        EXPECT_EQ(x, b.range(-50, 50));
        differences += x != other.range(-50, 50);
        EXPECT_EQ(a.value(), b.value());
        other.value();
    }
    // With 100 possible values, two unrelated sequences agree about once in 100 draws, so about
    // 990 differences are expected.
    EXPECT_GT(differences, 900);
}

TEST(DeviceRandom, SequenceIsPinnedAcrossPlatforms) {
    // Recorded replays depend on these numbers: mt19937's outputs are fixed by the standard
    // (the first for seed 1 is 1791095845) and the mapping to a range is ours.
    engine::SeededRandom random(1);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(random.range(0, 1000));
    // The first number follows from the raw output: 1791095845 modulo 1000 is 845.
    EXPECT_EQ(drawn, (std::vector<int>{845, 139, 124, 368, 263, 313}));
    EXPECT_FLOAT_EQ(random.value(), 0.30233252f);
}

TEST(DeviceRandom, RangeStaysWithinItsBounds) {
    struct Case {
        int min, max;
    };
    // The widest span is 4294967295, which does not fit an int. The last span, 1073741825, fits
    // three times into 2^32, so about a quarter of the raw values have to be rejected.
    const Case cases[] = {{0, 1},       {0, 2},        {-5, 5},         {7, 10}, {INT_MIN, INT_MAX},
                          {INT_MIN, 0}, {-1, INT_MAX}, {0, 1 << 30 | 1}};
    engine::SeededRandom random(7);
    for (const Case& c : cases) {
        long long lowest = LLONG_MAX, highest = LLONG_MIN;
        for (int i = 0; i < 20000; ++i) {
            int x = random.range(c.min, c.max);
            ASSERT_GE(x, c.min);
            ASSERT_LT(x, c.max);
            lowest = std::min<long long>(lowest, x);
            highest = std::max<long long>(highest, x);
        }
        // The subtraction is widened first because INT_MAX - INT_MIN overflows an int. Only small
        // spans are sure to reach both ends in 20000 draws.
        if (static_cast<long long>(c.max) - c.min <= 10) {
            EXPECT_EQ(lowest, c.min);
            EXPECT_EQ(highest, c.max - 1);
        }
    }
}

TEST(DeviceRandom, AnEmptyRangeGivesItsMinimum) {
    engine::SeededRandom random(3);
    EXPECT_EQ(random.range(4, 4), 4);
    // A maximum below the minimum counts as empty too, and must not wrap into a huge span.
    EXPECT_EQ(random.range(9, -2), 9);
}

TEST(DeviceRandom, SmallRangesAreEvenlySpread) {
    // 3 does not divide 2^32: a plain modulo would favour 0; the rejection keeps them even.
    engine::SeededRandom random(11);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) ++counts[random.range(0, 3)];
    // The standard deviation here is about 82, so 300 leaves room for chance but would show a real
    // bias.
    for (int n : counts) EXPECT_NEAR(n, 10000, 300);
}

TEST(DeviceRandom, ValueIsInTheUnitInterval) {
    engine::SeededRandom random(5);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

}  // namespace
