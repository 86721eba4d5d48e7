#include <gtest/gtest.h>

#include "SimTraceRun.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The reduce-flashing toggle of the settings screen, pressed headless through `brellith sim`:
// what it stores is what the screen shows on the next visit and in the next run.
namespace {

std::vector<bool> toggles(const std::vector<nlohmann::json>& lines) {
    std::vector<bool> out;
    for (const auto& l : lines) {
        if (l.value("ev", "") == "reduce_flash") out.push_back(l["value"].get<bool>());
    }
    return out;
}

std::string walk(const std::string& dir, const std::string& presses) {
    return "--data-dir " + dir + " --pref KEY_CHAPTER_CLEAR_Chapter01=1 --act 3:menu:config " +
           presses + " --max-seconds 12";
}

}  // namespace

TEST(ReduceFlashWalk, TheToggleRoundTripsThroughTheStore) {
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("brellith-flash-" + std::to_string(std::random_device{}())))
                                .string();
    // Off at first: on, then (back on the screen again) off and on once more.
    auto first = simTrace(walk(dir,
                               "--act 5:flash --act 6:back --act 9:menu:config --act 10:flash "
                               "--act 11:flash"));
    EXPECT_EQ(toggles(first), (std::vector<bool>{true, false, true}));
    // A new run on the same store starts on: the first press turns it off.
    auto second = simTrace(walk(dir, "--act 5:flash"));
    EXPECT_EQ(toggles(second), (std::vector<bool>{false}));
    // Stored by hand, as `--pref` does.
    auto third = simTrace(
        "--pref KEY_REDUCE_FLASH=1 --pref KEY_CHAPTER_CLEAR_Chapter01=1 "
        "--act 3:menu:config --act 5:flash --max-seconds 8");
    EXPECT_EQ(toggles(third), (std::vector<bool>{false}));
    std::filesystem::remove_all(dir);
}
