#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A wall-clock reading in the player's time zone, as the device shows it.
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Seconds since 1970-01-01 00:00:00 on the same wall clock (no zone, no daylight saving):
    // differences between two readings, day numbers for daily rewards. Out-of-range fields
    // carry over (day 32 is the 1st of the next month).
    std::int64_t toSeconds() const;
    static LocalTime fromSeconds(std::int64_t seconds);
    // Whole days since 1970-01-01 (a new day starts at local midnight).
    std::int64_t dayNumber() const;

    // "yyyymmddHHMMSS", e.g. 20240131235959.
    std::string stamp() const;

    auto operator<=>(const LocalTime&) const = default;
};

}  // namespace engine
