#include <gtest/gtest.h>

#include "SimTraceRun.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The story's end as a player walks it through `brellith sim`: the autopilot clears Chapter07,
// the scenes follow one another to the share screen and the player leaves it. After the first
// clear the hard-mode message and the review request come between; chapter select then offers
// hard mode. The press times come from the runs themselves: each run finds when the next screen
// opens, the next one presses there.
namespace {

const std::string LAST_CHAPTER =
    "--chapter Chapter07 --pref KEY_CHAPTER_CLEAR_Chapter01=1 --autopilot --seed 2 --follow";

std::string press(double at, const std::string& what) {
    return " --act " + std::to_string(at) + ":" + what;
}

std::string limit(double seconds) {
    return " --max-seconds " + std::to_string(seconds);
}

struct Walk {
    const char* name;
    std::string args;
    bool hard;
    bool firstClear;  // the hard-mode message and the review request come between
};

// A hard run is played once hard mode is open, so its clear is not the first one.
const Walk WALKS[] = {
    {"Normal", LAST_CHAPTER, false, true},
    {"Hard", LAST_CHAPTER + " --hard --pref KEY_CHAPTER_CLEAR_Chapter07=1", true, false},
};

class EndingWalk : public testing::TestWithParam<Walk> {};

}  // namespace

TEST_P(EndingWalk, TheLastClearWalksTheWholeEndingAndChapterSelectOffersHardMode) {
    const Walk& w = GetParam();
    const double atShare = firstAt(simTrace(w.args + limit(900)), "scene", "ShareScene");
    ASSERT_GT(atShare, 0) << "the ending chain did not reach the share screen";
    // The share screen's buttons have grown in after 6 s.
    std::string acts = w.args + press(atShare + 6, "back");
    double atEnd = atShare + 12;
    std::vector<std::string> expected = {"MainScene",   "EpilogueScene", "RollScene",
                                         "EndingScene", "FinishScene",   "ShareScene"};
    if (w.firstClear) {
        const double atReview =
            firstAt(simTrace(acts + limit(atShare + 60)), "scene", "ReviewScene");
        ASSERT_GT(atReview, 0) << "the hard-mode message did not lead on to the review request";
        acts += press(atReview + 3, "back");
        atEnd = atReview + 8;
        expected.insert(expected.end(), {"OpenScene", "ReviewScene"});
    }
    expected.push_back("ChapterScene");

    auto walk = simTrace(acts + limit(atEnd));
    EXPECT_EQ(scenes(walk), expected);
    bool cleared = false, hardOffered = false;
    for (const auto& l : walk) {
        const std::string ev = l.value("ev", "");
        if (ev == "clear" && l.value("chapterId", "") == "Chapter07") {
            EXPECT_EQ(l.value("hard", !w.hard), w.hard);
            EXPECT_EQ(l.value("route", ""), "EpilogueScene");
            cleared = true;
        }
        if (cleared && ev == "select" && l.value("hard", false)) hardOffered = true;
    }
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(hardOffered);
}

INSTANTIATE_TEST_SUITE_P(Modes, EndingWalk, testing::ValuesIn(WALKS),
                         [](const testing::TestParamInfo<Walk>& info) {
                             return std::string(info.param.name);
                         });
