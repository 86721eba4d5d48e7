#include <gtest/gtest.h>

#include "SimTraceRun.h"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// A player past the tutorial walks from chapter select into the shop, settings, about, the
// gift and (through the shop's present button) the present screen, and back from each, pressing
// what each offers, through `brellith sim` as CI runs it.
namespace {

std::vector<nlohmann::json> named(const std::vector<nlohmann::json>& lines, const std::string& ev) {
    std::vector<nlohmann::json> out;
    for (const auto& l : lines) {
        if (l.value("ev", "") == ev) out.push_back(l);
    }
    return out;
}

}  // namespace

TEST(MenuWalk, EveryMenuScreenOpensFromChapterSelectAndComesBack) {
    const std::string acts =
        "--pref KEY_CHAPTER_CLEAR_Chapter01=1 --act 3:menu:shop --act 5:keeper --act 6:equip:B "
        "--act 7:back --act 10:menu:config --act 12:lang:ZH_TW --act 13:back --act 16:menu:about "
        "--act 18:back --act 21:menu:gift --act 23:gift --act 32:back --act 35:menu:shop";
    // The tenth press of the present button opens the present screen.
    std::string presents;
    for (int i = 0; i < 10; ++i) presents += " --act 38." + std::to_string(i) + ":present";
    auto lines = simTrace(acts + presents + " --act 42:back --max-seconds 46");
    std::vector<std::string> scenes;
    for (const auto& l : named(lines, "scene")) scenes.push_back(l.value("name", ""));
    const std::vector<std::string> expected = {
        "SplashScene",  "ChapterScene", "ShopScene",    "ChapterScene", "ConfigScene",
        "ChapterScene", "AboutScene",   "ChapterScene", "BonasAdScene", "ChapterScene",
        "ShopScene",    "PresentScene", "ChapterScene"};
    EXPECT_EQ(scenes, expected);
    auto equip = named(lines, "equip");
    ASSERT_EQ(equip.size(), 1u);
    EXPECT_EQ(equip[0]["umbrella"], "B");
    auto lang = named(lines, "lang");
    ASSERT_EQ(lang.size(), 1u);
    EXPECT_EQ(lang[0]["value"], 41);
    auto gift = named(lines, "gift");
    ASSERT_EQ(gift.size(), 1u);
    const int amount = gift[0]["amount"];
    if (gift[0]["kind"] == "orb") {
        EXPECT_EQ(amount % 10, 0);
    } else {
        EXPECT_EQ(amount, 1);
    }
}
