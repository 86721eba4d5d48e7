#include <gtest/gtest.h>

#include "SimTraceRun.h"

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// The settings screen's volume sliders moved headless through `brellith sim`.
namespace {

std::vector<std::pair<std::string, int>> volumes(const std::vector<nlohmann::json>& lines) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& l : lines) {
        if (l.value("ev", "") == "volume")
            out.emplace_back(l["group"].get<std::string>(), l["value"].get<int>());
    }
    return out;
}

}  // namespace

TEST(VolumeWalk, PressesSetEitherSliderToAStep) {
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("brellith-volume-" + std::to_string(std::random_device{}())))
                                .string();
    auto lines = simTrace("--data-dir " + dir +
                          " --pref KEY_CHAPTER_CLEAR_Chapter01=1 --act 3:menu:config "
                          "--act 5:volume:bgm:3 --act 6:volume:se:0 --act 7:volume:se:10 "
                          "--act 8:volume:bgm:0 --max-seconds 9");
    using V = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(volumes(lines), (V{{"bgm", 3}, {"se", 0}, {"se", 10}, {"bgm", 0}}));
    // The same store: the slider starts at what was stored, so the same step changes nothing
    // yet is still let go (and stored) once.
    auto again = simTrace("--data-dir " + dir +
                          " --pref KEY_VOLUME_SE=4 --act 3:menu:config --act 5:volume:bgm:0 "
                          "--act 6:volume:se:4 --max-seconds 7");
    EXPECT_EQ(volumes(again), (V{{"bgm", 0}, {"se", 4}}));
    std::filesystem::remove_all(dir);
}
