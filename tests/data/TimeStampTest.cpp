/*
 * Checks that a local time and its fourteen-digit text, year first and each later field padded to
 * two digits, convert into each other, and that text which names no real time is refused.
 */
#include "data/TimeStamp.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeStamp, FormatsFourteenDigits) {
    EXPECT_EQ(TimeStamp::format({2019, 3, 3, 7, 5, 9}), "20190303070509");
    EXPECT_EQ(TimeStamp::format({2018, 1, 1, 0, 0, 0}), "20180101000000");
}

TEST(TimeStamp, ParsesWhatItFormats) {
    // The second entry is a leap day in its last second, the counterpart of the 2019 date refused
    // below.
    const engine::LocalTime times[] = {
        {2018, 1, 1, 0, 0, 0}, {2020, 2, 29, 23, 59, 59}, {2099, 12, 31, 12, 30, 1}};
    for (const auto& t : times) EXPECT_EQ(TimeStamp::parse(TimeStamp::format(t)), t);
}

TEST(TimeStamp, RefusesWhatIsNoTime) {
    const char* bad[] = {
        "",                  // empty
        "2019030307050",     // 13 digits
        "201903030705090",   // 15 digits
        "2019-03-03 07:05",  // separators
        "20191303070509",    // month 13
        "20190003070509",    // month 0
        "20190229070509",    // no leap day in 2019
        "20190431070509",    // April has 30 days
        "20190303240000",    // hour 24
        "20190303076000",    // minute 60
        "2019030307050x",    // not a digit
    };
    // Streaming the text names the failing entry, since the loop shares one expectation.
    for (const char* text : bad) EXPECT_FALSE(TimeStamp::parse(text)) << text;
}

}  // namespace
