/*
 * Converts between a local time and its fourteen-digit text. Parsing checks length and digits
 * first, then cuts out the fields, then tests that they name a real time.
 */
#include "data/TimeStamp.h"

#include <cctype>

namespace {

// The caller must have checked range and digits: "20180101000000" from 4, count 2, gives 1.
int digitsAt(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

bool allDigits(std::string_view text) {
    for (char c : text) {
        // The cast keeps negative char values out of isdigit, where they are undefined.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

std::string TimeStamp::format(const engine::LocalTime& time) {
    return time.stamp();
}

std::optional<engine::LocalTime> TimeStamp::parse(std::string_view text) {
    if (text.size() != LENGTH || !allDigits(text)) return std::nullopt;
    engine::LocalTime t{digitsAt(text, 0, 4), digitsAt(text, 4, 2),  digitsAt(text, 6, 2),
                        digitsAt(text, 8, 2), digitsAt(text, 10, 2), digitsAt(text, 12, 2)};
    if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    // A day past the month's end would roll over; a real date survives the round trip.
    if (engine::LocalTime::fromSeconds(t.toSeconds()) != t) return std::nullopt;
    return t;
}
