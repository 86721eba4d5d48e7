/*
 * Runs the binary with timed presses and compares the JSON events of its trace with what the
 * screens should show. Each test has a fresh data folder that the fixture adds to every run, so a
 * later run in the same test reads what an earlier one stored. The number before each press is its
 * time in seconds; a press must come after its screen has opened, so the times are spaced for the
 * scene changes.
 */
#include <gtest/gtest.h>

#include "SimTraceRun.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// The collection screens walked through `brellith sim` with --act presses, on a save store
// kept between runs: the bot clears a chapter without a knock-down, and the trophy list
// reached through the archive judges that run's stored result.
namespace {

class CollectionWalk : public ::testing::Test {
  protected:
    std::filesystem::path dataDir;

    void SetUp() override {
        // A random suffix keeps tests that run side by side out of each other's store.
        std::random_device rd;
        dataDir =
            std::filesystem::temp_directory_path() / ("brellith-walk-" + std::to_string(rd()));
        std::filesystem::create_directories(dataDir);
    }
    void TearDown() override {
        // With an error code, a folder that can't be removed does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    std::vector<nlohmann::json> sim(const std::string& args) {
        return simTrace("--data-dir " + dataDir.string() + " " + args);
    }
    // Picks the events of one kind in trace order. The is_object test comes first because value()
    // throws on anything that is not an object.
    static std::vector<nlohmann::json> of(const std::vector<nlohmann::json>& lines,
                                          const std::string& ev) {
        std::vector<nlohmann::json> out;
        for (const auto& l : lines) {
            if (l.is_object() && l.value("ev", "") == ev) out.push_back(l);
        }
        return out;
    }
};

}  // namespace

TEST_F(CollectionWalk, ABotRunWithoutAKnockDownWinsTheNoKnockDownTrophy) {
    const std::string fixture = std::string(BRELLITH_TEST_FIXTURES) + "/chapters/ThreeBats.json";
    auto run = sim("--chapter Chapter02 --chapter-file " + fixture + " --autopilot");
    // Without a clear there is no stored result for the second run to judge, so the test stops
    // here.
    ASSERT_EQ(of(run, "clear").size(), 1u) << "the bot did not clear the fixture";

    // Every other listed chapter cleared as cleanly; the tutorial's one scripted knock-down
    // does not count.
    std::ifstream listFile(std::string(BRELLITH_SOURCE_RESOURCES) + "/Chapter/chapterList.json");
    const auto list = nlohmann::json::parse(listFile);
    std::string others;
    for (const auto& c : list["chapterInfoList"]) {
        const std::string id = c.value("chapterId", "");
        // Setting Chapter02 by hand would put a made-up result in place of the one the bot has
        // just earned.
        if (id == "Chapter02") continue;
        const std::string result = id == "Chapter01" ? "1_0_0_0_0_0_0" : "0_0_0_0_0_0_0";
        // For Chapter03 this adds KEY_CHAPTER_CLEAR_Chapter03=1 and
        // KEY_CHAPTER_RESULT_Chapter03_1=0_0_0_0_0_0_0.
        others += " --pref KEY_CHAPTER_CLEAR_" + id + "=1 --pref KEY_CHAPTER_RESULT_" + id +
                  "_1=" + result;
    }
    // The language is set because the trophy title is compared in Japanese below.
    auto walk = sim("--lang japanese --pref KEY_CHAPTER_CLEAR_Chapter07=1" + others +
                    " --act 3:menu:book --act 5:door:trophy --act 7:back --max-seconds 9");
    const std::vector<std::string> expected = {"SplashScene", "ChapterScene", "ArchiveScene",
                                               "TrophyScene", "ArchiveScene"};
    EXPECT_EQ(scenes(walk), expected);
    auto judged = of(walk, "trophy");
    // Stops on a wrong count, since the lines below index into the list.
    ASSERT_EQ(judged.size(), 15u);
    EXPECT_EQ(judged[2].value("title", ""), "一度も傘を落とさない");
    EXPECT_TRUE(judged[2].value("won", false));
    // The fallback is the opposite of the expected value, so a missing field fails the check too.
    EXPECT_FALSE(judged[10].value("won", true)) << "no hard result yet";
}

TEST_F(CollectionWalk, TheBestiaryIsOpenedAndReadWithPresses) {
    auto walk =
        sim("--pref KEY_CHAPTER_CLEAR_Chapter01=1 --pref KEY_MONEY=150 "
            "--act 3:menu:book --act 5:select:1 --act 6.5:open --act 8:story "
            "--act 8.5:mode --act 9:close --act 9.5:select:2 --act 10:back "
            "--max-seconds 11");
    auto opened = of(walk, "book_open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].value("id", ""), "Akuma");
    EXPECT_EQ(opened[0].value("cost", 0), 100);
    // Counts log lines that begin with "sim: "; rfind from position 0 matches only at the start.
    int refused = 0;
    for (const auto& l : of(walk, "log")) {
        const std::string line = l.value("line", "");
        if (line.rfind("sim: ", 0) == 0) ++refused;
    }
    EXPECT_EQ(refused, 1) << "only the hard-story press (no hard clear) finds no control";
    const std::vector<std::string> shown = scenes(walk);
    EXPECT_EQ(shown.back(), "ChapterScene");
    // Splash, chapter select, the book's screen and chapter select again: selecting, opening and
    // reading an entry change no scene.
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(CollectionWalk, TheLibraryTurnsPagesAndTheMusicRoomPlaysWithPresses) {
    auto walk =
        sim("--lang korea --pref KEY_CHAPTER_CLEAR_Chapter01=1 --act 3:menu:book --act "
            "5:door:library --act 7:page:next "
            "--act 8:page:next --act 9:page:prev --act 10:back --max-seconds 11");
    // The three page presses add no scene, so only the way in and back is listed.
    const std::vector<std::string> expected = {"SplashScene", "ChapterScene", "ArchiveScene",
                                               "LibraryScene", "ArchiveScene"};
    EXPECT_EQ(scenes(walk), expected);

    auto music =
        sim("--pref KEY_CHAPTER_CLEAR_Chapter01=1 --pref KEY_CHAPTER_CLEAR_Chapter02=1 "
            "--act 3:menu:sound --act 5:play:0 --act 6:play:3 --act 7:back "
            "--max-seconds 9");
    auto played = of(music, "music");
    // Exactly two also means that entering and leaving the music room log no music event of their
    // own.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].value("name", ""), "bgm_stage01");
    EXPECT_EQ(played[1].value("name", ""), "bgm_boss02");
}
