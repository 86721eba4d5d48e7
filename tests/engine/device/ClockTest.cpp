/*
 * Checks calendar arithmetic through a clock that moves only when told, then through the real one.
 * LocalTime converts to seconds and day numbers and back, and the cases sit on month, year, leap
 * day and epoch borders. The system clock can only be tested for plausibility and a lossless round
 * trip.
 */
#include "engine/device/FixedClock.h"
#include "engine/device/SystemClock.h"

#include <gtest/gtest.h>

namespace {

using engine::LocalTime;

TEST(DeviceClock, FixedClockAdvancesAcrossTheCalendar) {
    struct Case {
        LocalTime start;
        std::int64_t seconds;
        LocalTime expected;
    };
    const Case cases[] = {
        {{2024, 1, 31, 23, 59, 59}, 1, {2024, 2, 1, 0, 0, 0}},
        {{2024, 2, 28, 12, 0, 0}, 86400, {2024, 2, 29, 12, 0, 0}},  // leap year
        {{2023, 2, 28, 12, 0, 0}, 86400, {2023, 3, 1, 12, 0, 0}},
        {{2024, 12, 31, 23, 0, 0}, 3600, {2025, 1, 1, 0, 0, 0}},
        {{2024, 3, 1, 0, 0, 0}, -1, {2024, 2, 29, 23, 59, 59}},
        {{1970, 1, 1, 0, 0, 0}, -86400 * 365LL, {1969, 1, 1, 0, 0, 0}},
        {{2024, 6, 15, 8, 30, 0}, 146097LL * 86400, {2424, 6, 15, 8, 30, 0}},  // 400 years
    };
    for (const Case& c : cases) {
        engine::FixedClock clock(c.start);
        // Steps may be negative: one second back from 1 March 2024 must land on 29 February, and
        // 365 days back from the epoch on 1 January 1969.
        clock.advance(c.seconds);
        EXPECT_EQ(clock.now(), c.expected)
            << c.start.stamp() << " + " << c.seconds << " gave " << clock.now().stamp();
    }
}

TEST(DeviceClock, FixedClockStaysUntilSet) {
    engine::FixedClock clock;
    LocalTime first = clock.now();
    EXPECT_EQ(clock.now(), first);
    clock.set({2030, 5, 6, 7, 8, 9});
    EXPECT_EQ(clock.now().stamp(), "20300506070809");
}

TEST(DeviceClock, DayNumberTurnsAtLocalMidnight) {
    LocalTime evening{2024, 3, 9, 23, 59, 59};
    LocalTime morning{2024, 3, 10, 0, 0, 0};
    EXPECT_EQ(morning.dayNumber() - evening.dayNumber(), 1);
    EXPECT_EQ(morning.toSeconds() - evening.toSeconds(), 1);
    EXPECT_EQ((LocalTime{1970, 1, 1, 0, 0, 0}).toSeconds(), 0);
    // Noon before the epoch is -43200 seconds. Division that truncates toward zero would give day
    // 0, so the day number has to round down.
    EXPECT_EQ((LocalTime{1969, 12, 31, 12, 0, 0}).dayNumber(), -1);
    // fields past their range carry over
    EXPECT_EQ(LocalTime::fromSeconds((LocalTime{2024, 13, 32, 0, 0, 0}).toSeconds()),
              (LocalTime{2025, 2, 1, 0, 0, 0}));
}

TEST(DeviceClock, SystemClockGivesAValidLocalTime) {
    engine::SystemClock clock;
    LocalTime now = clock.now();
    EXPECT_GE(now.year, 2024);
    EXPECT_EQ(LocalTime::fromSeconds(now.toSeconds()), now);
}

}  // namespace
