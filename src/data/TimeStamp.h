#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/LocalTime.h"

// Stored time stamps: local date and time as fourteen digits, "yyyyMMddHHmmss".
class TimeStamp {
  public:
    static constexpr std::size_t LENGTH = 14;

    static std::string format(const engine::LocalTime& time);
    // nullopt unless exactly fourteen digits naming a real date and time of day.
    static std::optional<engine::LocalTime> parse(std::string_view text);
};
