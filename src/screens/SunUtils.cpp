/*
 * Small stateless helpers for the screens: bounding a number, and thin calls into the engine and
 * TimeStamp for the browser, version and time text.
 */
#include "screens/SunUtils.h"

#include "data/TimeStamp.h"
#include "engine/Engine.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Clock.h"
#include "engine/device/Log.h"
#include "engine/platform/PlatformServices.h"

// The upper bound is tested first: clamp(12, 0, 10) gives 10, and with min above max, clamp(5, 8,
// 3) gives 3.
int SunUtils::clamp(int value, int min, int max) {
    if (value > max) return max;
    if (value < min) return min;
    return value;
}

void SunUtils::openBrowser(engine::Engine& engine, const std::string& url) {
    auto* device = engine.services().find<engine::PlatformServices>();
    if (!device) {
        engine::Log::line("no browser for " + url);
        return;
    }
    device->openUrl(url);
}

std::string SunUtils::getAppVersion() {
    return engine::AppInfo::version();
}

std::string SunUtils::todayTimeStr(engine::Clock& clock) {
    return TimeStamp::format(clock.now());
}

std::optional<engine::LocalTime> SunUtils::strToDateTime(const std::string& str) {
    return TimeStamp::parse(str);
}
