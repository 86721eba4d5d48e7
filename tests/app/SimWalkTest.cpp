#include <gtest/gtest.h>

#include "SimTraceRun.h"

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// The newcomer's walk through `brellith sim` with --act presses: start, chapter select,
// Chapter01, lose, continue, win, the shop, and back at chapter select with Chapter02 offered. The
// times come from the run itself (one seed, one clock): a first run finds when the battle
// is lost, the second presses Yes there and lets the bot win.
namespace {}  // namespace

TEST(SimWalk, NewcomerLosesContinuesWinsAndIsOfferedChapterTwo) {
    auto lost = simTrace("--act 3:play --max-seconds 400");
    const double atContinue = firstAt(lost, "scene", "ContinueScene");
    ASSERT_GT(atContinue, 0) << "the first battle was not lost after a checkpoint";

    const std::string yes = std::to_string(atContinue + 2);
    const std::string won = "--act 3:play --act " + yes + ":continue-yes --act " + yes +
                            ":autopilot:on --max-seconds " + std::to_string(atContinue + 400);
    // The tutorial's clear leads to the shop; the newcomer leaves it at once.
    const double atShop = firstAt(simTrace(won), "scene", "ShopScene");
    ASSERT_GT(atShop, 0) << "the won tutorial did not lead to the shop";
    auto walk = simTrace(won + " --act " + std::to_string(atShop + 1) + ":back");
    const std::vector<std::string> expected = {"SplashScene",   "ChapterScene", "MainScene",
                                               "ContinueScene", "MainScene",    "ShopScene",
                                               "ChapterScene"};
    EXPECT_EQ(scenes(walk), expected);
    bool cleared = false, offered = false;
    for (const auto& l : walk) {
        if (l.value("ev", "") == "clear" && l.value("chapterId", "") == "Chapter01") cleared = true;
        if (cleared && l.value("ev", "") == "select" && l.value("chapterId", "") == "Chapter02")
            offered = true;
    }
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(offered);
}

TEST(SimWalk, APressWithNoControlOnTheScreenLogsAndDoesNothing) {
    auto lines = simTrace("--act 2:continue-yes --act 2.5:menu:shop --max-seconds 4");
    int logged = 0;
    for (const auto& l : lines) {
        if (l.value("ev", "") == "log" && l.value("line", "").rfind("sim: ", 0) == 0) ++logged;
    }
    EXPECT_EQ(logged, 2);  // no continue screen; the shop is hidden in the tutorial
    EXPECT_EQ(scenes(lines), (std::vector<std::string>{"SplashScene", "ChapterScene"}));
}
