#pragma once

#include <optional>
#include <string>

#include "engine/device/LocalTime.h"

namespace engine {
class Clock;
class Engine;
}  // namespace engine

// Small helpers every screen uses: clamping, the browser, the app's version, time stamps.
class SunUtils {
  public:
    static constexpr const char* TIME_FORMAT = "yyyyMMddHHmmss";

    static int clamp(int value, int min, int max);
    static void openBrowser(engine::Engine& engine, const std::string& url);
    static std::string getAppVersion();
    static std::string todayTimeStr(engine::Clock& clock);
    static std::optional<engine::LocalTime> strToDateTime(const std::string& str);
};
