/*
 * Converts calendar fields to and from a count of seconds since 1970, with no time zone involved.
 * The two conversions undo each other for real dates, and dayNumber() builds on the first.
 * Divisions round down so that times before 1970 fall on the right day.
 */
#include "engine/device/LocalTime.h"

#include <chrono>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;

// Rounds toward minus infinity, where plain C++ division truncates toward zero: floorDiv(-1,
// 86400) is -1, not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::int64_t LocalTime::toSeconds() const {
    using namespace std::chrono;
    // Carry months into years first; year_month_day then carries days past the month's end.
    std::int64_t monthIndex = static_cast<std::int64_t>(year) * 12 + (month - 1);
    // Month 0 of 2024 has index 24287, which gives y 2023 and m 12.
    int y = static_cast<int>(floorDiv(monthIndex, 12));
    unsigned m = static_cast<unsigned>(monthIndex - static_cast<std::int64_t>(y) * 12 + 1);
    sys_days first = sys_days(std::chrono::year(y) / std::chrono::month(m) / std::chrono::day(1));
    std::int64_t days = first.time_since_epoch().count() + (day - 1);
    return days * SECONDS_PER_DAY + static_cast<std::int64_t>(hour) * 3600 +
           static_cast<std::int64_t>(minute) * 60 + second;
}

LocalTime LocalTime::fromSeconds(std::int64_t seconds) {
    using namespace std::chrono;
    std::int64_t days = floorDiv(seconds, SECONDS_PER_DAY);
    // Stays in 0..86399 for negative input too: -1 is day -1 with rest 86399, or 23:59:59.
    std::int64_t rest = seconds - days * SECONDS_PER_DAY;
    year_month_day date{sys_days(std::chrono::days(days))};
    LocalTime t;
    t.year = static_cast<int>(date.year());
    t.month = static_cast<int>(static_cast<unsigned>(date.month()));
    t.day = static_cast<int>(static_cast<unsigned>(date.day()));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::int64_t LocalTime::dayNumber() const {
    return floorDiv(toSeconds(), SECONDS_PER_DAY);
}

std::string LocalTime::stamp() const {
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", year, month, day, hour, minute, second);
}

}  // namespace engine
