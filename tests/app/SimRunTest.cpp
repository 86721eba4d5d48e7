#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "CommandOutput.h"

// `brellith sim` as a user runs it: exit codes, and whole battles of the tutorial.
namespace {

struct SimResult {
    int status = -1;
    std::string out;
};

SimResult sim(const std::string& args) {
    CommandOutput run = runCommand(std::string(BRELLITH_BINARY) + " sim " + args + " 2>/dev/null");
    return {run.status, std::move(run.out)};
}

std::string lastLineWith(const std::string& out, const std::string& ev) {
    std::string needle = "\"ev\":\"" + ev + "\"";
    size_t at = out.rfind(needle);
    if (at == std::string::npos) return "";
    size_t start = out.rfind('\n', at);
    size_t end = out.find('\n', at);
    return out.substr(start == std::string::npos ? 0 : start + 1, end - (start + 1));
}

}  // namespace

TEST(SimRun, BadArgumentsAndMissingFilesExitWithTwo) {
    EXPECT_EQ(sim("--chapter-file /nonexistent/chapter.json").status, 2);
    EXPECT_EQ(sim("--input 3-1").status, 2);
    EXPECT_EQ(sim("--act quick").status, 2);
    EXPECT_EQ(sim("--pref =1").status, 2);
    EXPECT_EQ(sim("--no-such-option").status, 2);
}

TEST(SimRun, BrokenChapterIsPlayedAsTheGameWouldAndEndsNormally) {
    SimResult r = sim(std::string("--chapter-file ") + BRELLITH_TEST_FIXTURES +
                      "/chapters/Broken.json --trace -");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(lastLineWith(r.out, "load").find("\"name\":\"ChapterScene\""), std::string::npos);
    EXPECT_NE(lastLineWith(r.out, "end").find("\"reason\":\"scene\""), std::string::npos);
}

// The story's end headless, its screens in order; leaving the share screen after a replay
// goes to chapter select.
TEST(SimRun, TheStorysEndRunsFromTheEpilogueToChapterSelect) {
    SimResult r = sim("--scene EpilogueScene --act 165:back --max-seconds 170 --trace -");
    EXPECT_EQ(r.status, 0);
    size_t at = 0;
    for (const char* scene :
         {"RollScene", "EndingScene", "FinishScene", "ShareScene", "ChapterScene"}) {
        at = r.out.find(std::string("\"ev\":\"scene\",\"name\":\"") + scene + "\"", at);
        EXPECT_NE(at, std::string::npos) << scene;
    }
}

// The story's last chapter ends on a trigger that clears: the clear is taken once, not on every
// frame the epilogue takes to fade in.
TEST(SimRun, AChapterEndingOnItsClearTriggerClearsOnce) {
    SimResult r = sim(std::string("--chapter Chapter07 --chapter-file ") + BRELLITH_TEST_FIXTURES +
                      "/chapters/EndsOnTrigger.json --trace -");
    ASSERT_EQ(r.status, 0);
    size_t first = r.out.find("\"ev\":\"clear\"");
    ASSERT_NE(first, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\"ev\":\"clear\"", first + 1), std::string::npos) << r.out;
    EXPECT_NE(lastLineWith(r.out, "clear").find("\"route\":\"EpilogueScene\""), std::string::npos);
}

TEST(SimRun, TheAutopilotClearsTheTutorialTheSameWayEveryTime) {
    SimResult a = sim("--chapter Chapter01 --autopilot --seed 3 --trace -");
    SimResult b = sim("--chapter Chapter01 --autopilot --seed 3 --trace -");
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(std::hash<std::string>{}(a.out), std::hash<std::string>{}(b.out));
    std::string clear = lastLineWith(a.out, "clear");
    EXPECT_NE(clear.find("\"route\":\"ShopScene\""), std::string::npos) << clear;
}

// The weak bot's slips come from the seed: a seed plays the same every time, and not as the
// plain bot plays it. It still clears the tutorial.
TEST(SimRun, TheWeakAutopilotPlaysTheSameWayEveryTimeAndNotAsThePlainOne) {
    SimResult a = sim("--chapter Chapter01 --autopilot-weak --seed 3 --trace -");
    SimResult b = sim("--chapter Chapter01 --autopilot-weak --seed 3 --trace -");
    SimResult plain = sim("--chapter Chapter01 --autopilot --seed 3 --trace -");
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(std::hash<std::string>{}(a.out), std::hash<std::string>{}(b.out));
    EXPECT_NE(a.out, plain.out);
    EXPECT_NE(lastLineWith(a.out, "clear").find("\"route\":\"ShopScene\""), std::string::npos);
}

// A continue from the demon's checkpoint meets the demon and clears only once it is dead.
TEST(SimRun, AContinueFromTheBossCheckpointMeetsTheBoss) {
    SimResult r = sim("--chapter Chapter01 --save-id boss --autopilot --trace -");
    ASSERT_EQ(r.status, 0);
    size_t boss = r.out.find("\"boss\":true");
    size_t dead = r.out.find("\"state\":\"Dead\",\"uid\":1}");
    size_t clear = r.out.find("\"ev\":\"clear\"");
    ASSERT_NE(boss, std::string::npos);
    ASSERT_NE(dead, std::string::npos);
    ASSERT_NE(clear, std::string::npos);
    EXPECT_LT(boss, dead);
    EXPECT_LT(dead, clear);
}

TEST(SimRun, WithNoInputTheGirlIsLost) {
    SimResult r = sim("--chapter Chapter01 --trace -");
    ASSERT_EQ(r.status, 0);
    std::string lost = lastLineWith(r.out, "girl");
    EXPECT_NE(lost.find("\"state\":\"Dead\""), std::string::npos);
    // She is lost where the demon carried her, far from her place on the road.
    size_t x = lost.find("\"x\":");
    size_t y = lost.find("\"y\":");
    ASSERT_NE(x, std::string::npos) << lost;
    ASSERT_NE(y, std::string::npos) << lost;
    EXPECT_GT(std::abs(std::stod(lost.substr(x + 4))), 3.0) << lost;
    // A checkpoint was reached and the tutorial's two continues remain.
    EXPECT_NE(lastLineWith(r.out, "gameover").find("\"route\":\"ContinueScene\""),
              std::string::npos);
}

// Whole chapters as a player meets them: the autopilot clears each one in both modes and is
// knocked down on the way, and a player who never touches the screen loses it.
namespace {

const std::string AFTER_TUTORIAL = " --pref KEY_CHAPTER_CLEAR_Chapter01=1";

struct ChapterRun {
    const char* name;
    std::string args;
    const char* route;  // where the clear leads
};

int countLines(const std::string& out, const std::string& ev, const std::string& field) {
    int n = 0;
    size_t at = 0;
    std::string needle = "\"ev\":\"" + ev + "\"";
    while ((at = out.find(needle, at)) != std::string::npos) {
        size_t end = out.find('\n', at);
        if (out.substr(at, end - at).find(field) != std::string::npos) ++n;
        at = end;
    }
    return n;
}

class SimChapterRun : public testing::TestWithParam<ChapterRun> {};

const ChapterRun AUTOPILOT_RUNS[] = {
    {"Chapter01Hard", "--chapter Chapter01 --hard", "ShopScene"},
    {"Chapter02", "--chapter Chapter02" + AFTER_TUTORIAL, "InterAdScene"},
    {"Chapter02Hard", "--chapter Chapter02 --hard" + AFTER_TUTORIAL, "InterAdScene"},
    // The review request follows the first clear of the mansion hall.
    {"Chapter03", "--chapter Chapter03" + AFTER_TUTORIAL, "ReviewScene"},
    // From the Father's checkpoint the continue meets him again.
    {"Chapter03FromTheFather", "--chapter Chapter03 --save-id boss" + AFTER_TUTORIAL,
     "ReviewScene"},
    {"Chapter03Hard", "--chapter Chapter03 --hard" + AFTER_TUTORIAL, "ReviewScene"},
    {"Chapter04", "--chapter Chapter04" + AFTER_TUTORIAL, "InterAdScene"},
    {"Chapter04Hard", "--chapter Chapter04 --hard" + AFTER_TUTORIAL, "InterAdScene"},
    {"Chapter05", "--chapter Chapter05" + AFTER_TUTORIAL, "InterAdScene"},
    {"Chapter05Hard", "--chapter Chapter05 --hard" + AFTER_TUTORIAL, "InterAdScene"},
    {"Chapter06", "--chapter Chapter06" + AFTER_TUTORIAL, "InterAdScene"},
    // From the witch's checkpoint the continue meets her again.
    {"Chapter06FromTheWitch", "--chapter Chapter06 --save-id boss" + AFTER_TUTORIAL,
     "InterAdScene"},
    {"Chapter06Hard", "--chapter Chapter06 --hard" + AFTER_TUTORIAL, "InterAdScene"},
    // The last chapter's clear leads to the epilogue.
    {"Chapter07", "--chapter Chapter07" + AFTER_TUTORIAL, "EpilogueScene"},
    // From the Moon's checkpoint the continue meets the Moon again.
    {"Chapter07FromTheMoon", "--chapter Chapter07 --save-id boss" + AFTER_TUTORIAL,
     "EpilogueScene"},
    {"Chapter07Hard", "--chapter Chapter07 --hard" + AFTER_TUTORIAL, "EpilogueScene"},
};

const ChapterRun NO_INPUT_RUNS[] = {
    {"Chapter02", "--chapter Chapter02" + AFTER_TUTORIAL, ""},
    {"Chapter02Hard", "--chapter Chapter02 --hard" + AFTER_TUTORIAL, ""},
    {"Chapter03", "--chapter Chapter03" + AFTER_TUTORIAL, ""},
    {"Chapter03Hard", "--chapter Chapter03 --hard" + AFTER_TUTORIAL, ""},
    {"Chapter04", "--chapter Chapter04" + AFTER_TUTORIAL, ""},
    {"Chapter04Hard", "--chapter Chapter04 --hard" + AFTER_TUTORIAL, ""},
    {"Chapter05", "--chapter Chapter05" + AFTER_TUTORIAL, ""},
    {"Chapter05Hard", "--chapter Chapter05 --hard" + AFTER_TUTORIAL, ""},
    {"Chapter06", "--chapter Chapter06" + AFTER_TUTORIAL, ""},
    {"Chapter06Hard", "--chapter Chapter06 --hard" + AFTER_TUTORIAL, ""},
    {"Chapter07", "--chapter Chapter07" + AFTER_TUTORIAL, ""},
    {"Chapter07Hard", "--chapter Chapter07 --hard" + AFTER_TUTORIAL, ""},
};

std::string runName(const testing::TestParamInfo<ChapterRun>& info) {
    return info.param.name;
}

}  // namespace

class SimAutopilotClears : public SimChapterRun {};
class SimNoInputLoses : public SimChapterRun {};

TEST_P(SimAutopilotClears, TheChapterAndIsKnockedDownOnTheWay) {
    SimResult r = sim(GetParam().args + " --autopilot --seed 2 --trace -");
    ASSERT_EQ(r.status, 0);
    std::string clear = lastLineWith(r.out, "clear");
    EXPECT_NE(clear.find(std::string("\"route\":\"") + GetParam().route + "\""), std::string::npos)
        << clear << "\n"
        << lastLineWith(r.out, "gameover");
    EXPECT_GE(countLines(r.out, "girl", "\"state\":\"Normal\""), 1);
}

TEST_P(SimNoInputLoses, TheGirl) {
    SimResult r = sim(GetParam().args + " --trace -");
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(lastLineWith(r.out, "girl").find("\"state\":\"Dead\""), std::string::npos);
    EXPECT_EQ(lastLineWith(r.out, "clear"), "");
}

INSTANTIATE_TEST_SUITE_P(Chapters, SimAutopilotClears, testing::ValuesIn(AUTOPILOT_RUNS), runName);
INSTANTIATE_TEST_SUITE_P(Chapters, SimNoInputLoses, testing::ValuesIn(NO_INPUT_RUNS), runName);
