#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CommandOutput.h"
#include "app/GameMain.h"
#include "app/ReplayFile.h"
#include "engine/Engine.h"
#include "engine/data/PrefsStore.h"
#include "engine/device/AppInfo.h"
#include "engine/platform/WindowTests.h"

// `brellith --record` in the window, `brellith sim --replay` headless.
namespace {

namespace fs = std::filesystem;

struct CommandRun {
    int status = -1;
    std::string out;
};

// The command with its stderr kept apart: stdout, and stderr into `err`.
CommandRun shell(const std::string& args, const fs::path& err) {
    CommandOutput run =
        runCommand(std::string(BRELLITH_BINARY) + " " + args + " 2>" + err.string());
    return {run.status, std::move(run.out)};
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

struct TempDir {
    fs::path path = fs::temp_directory_path() / ("brellith-replay-" + std::to_string(::getpid()) +
                                                 "-" + std::to_string(SDL_GetTicks64()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// A player at the window: holds with the mouse and the space bar, the pause button and the
// pause panel's resume button clicked, and after the clear, chapter select's play button
// (window points; the window is the design size), and a trip to the background. The window may run
// two frames between looks, or none, so each step is taken at the first look at or after its frame.
class Player {
  public:
    void play(uint64_t frame) {
        while (next_ < std::size(STEPS) && STEPS[next_].frame <= frame) push(STEPS[next_++]);
    }

  private:
    struct Step {
        uint64_t frame;
        Uint32 type;
        int x, y;
    };
    static void push(const Step& s) {
        if (s.type == SDL_MOUSEBUTTONDOWN || s.type == SDL_MOUSEBUTTONUP) {
            pushMouse(s.type, s.x, s.y);
        } else if (s.type == SDL_KEYDOWN || s.type == SDL_KEYUP) {
            pushKey(s.type, SDLK_SPACE);
        } else {
            SDL_Event e{};
            e.type = s.type;
            SDL_PushEvent(&e);
        }
    }
    static constexpr Step STEPS[] = {
        {60, SDL_MOUSEBUTTONDOWN, 568, 500},
        {180, SDL_MOUSEBUTTONUP, 568, 500},
        {240, SDL_KEYDOWN, 0, 0},
        {360, SDL_KEYUP, 0, 0},
        {400, SDL_MOUSEBUTTONDOWN, 60, 110},  // pause
        {400, SDL_MOUSEBUTTONUP, 60, 110},
        {460, SDL_MOUSEBUTTONDOWN, 568, 310},  // resume
        {460, SDL_MOUSEBUTTONUP, 568, 310},
        {500, SDL_MOUSEBUTTONDOWN, 568, 500},
        {620, SDL_MOUSEBUTTONUP, 568, 500},
        {700, SDL_APP_DIDENTERBACKGROUND, 0, 0},  // away and back
        {700, SDL_APP_DIDENTERFOREGROUND, 0, 0},
        {1340, SDL_MOUSEBUTTONDOWN, 588, 487},  // chapter select's play button
        {1340, SDL_MOUSEBUTTONUP, 588, 487},
    };
    size_t next_ = 0;
};

bool hasLine(const std::vector<std::string>& trace, const std::string& part) {
    for (const auto& l : trace) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// A short battle played in the window through SDL's events, on through chapter select into
// the next battle, then replayed headless: the same trace line for line, the clear at the
// same frame, the scenes after it too.
TEST(Replay, ARecordedWindowRunReplaysToTheSameTrace) {
    SKIP_WITHOUT_DISPLAY();
    TempDir dir;
    GameOptions o;
    o.chapter = "Chapter02";
    o.chapterFile = std::string(BRELLITH_TEST_FIXTURES) + "/chapters/ThreeBats.json";
    o.dataDir = (dir.path / "data").string();
    o.record = (dir.path / "run.replay").string();
    o.trace = (dir.path / "live.jsonl").string();
    o.seed = 11;
    {
        fs::create_directories(dir.path / "data");
        engine::PrefsStore store(dir.path / "data" / "prefs.sqlite");
        store.setInt("KEY_MONEY", 40);
        store.setString("KEY_USER_AUTH_ID", "secret-sign-in-id");
        ASSERT_TRUE(store.save());
    }
    Player player;
    int rc = runGame(o, BRELLITH_BINARY, [&player](engine::Engine& e) {
        player.play(e.time().frameCount());
        return e.time().frameCount() < 1480;
    });
    ASSERT_EQ(rc, 0);
    auto live = lines(readText(dir.path / "live.jsonl"));
    ASSERT_TRUE(hasLine(live, "\"ev\":\"clear\""));
    ASSERT_TRUE(hasLine(live, "\"ev\":\"timescale\",\"value\":0.0"));  // the pause was pressed
    ASSERT_TRUE(hasLine(live, "\"name\":\"ChapterScene\""));
    ASSERT_TRUE(hasLine(live, "\"line\":\"resumed\""));
    // On through the scenes: the press on chapter select started the next battle.
    EXPECT_EQ(std::count_if(live.begin(), live.end(),
                            [](const std::string& l) {
                                return l.find("\"ev\":\"scene\",\"name\":\"MainScene\"") !=
                                       std::string::npos;
                            }),
              2);

    CommandRun replay = shell("sim --replay " + o.record + " --trace -", dir.path / "err.txt");
    EXPECT_EQ(replay.status, 0);
    auto replayed = lines(replay.out);
    ASSERT_EQ(replayed.size(), live.size());
    for (size_t i = 0; i < live.size(); ++i) EXPECT_EQ(replayed[i], live[i]) << "line " << i;

    // The same file without its input plays another battle: the input is what made it.
    // The sign-in id stays on the player's machine.
    EXPECT_EQ(readText(o.record).find("secret-sign-in-id"), std::string::npos);
    nlohmann::json recording = nlohmann::json::parse(readText(o.record));
    EXPECT_EQ(recording["prefs"]["KEY_MONEY"], 40);
    EXPECT_EQ(recording["seed"], 11);
    EXPECT_EQ(recording["version"], engine::AppInfo::version());
    EXPECT_GE(recording["input"].size(), 8u);
    recording["input"] = nlohmann::json::array();
    std::ofstream(dir.path / "still.replay") << recording.dump();
    CommandRun still = shell("sim --replay " + (dir.path / "still.replay").string() + " --trace -",
                             dir.path / "err.txt");
    EXPECT_EQ(still.status, 0);
    EXPECT_NE(lines(still.out), live);
}

namespace {

// A minimal recording of this build: a few seconds of the first scene.
nlohmann::json goodReplay() {
    return {{"format", ReplayFile::FORMAT},
            {"version", engine::AppInfo::version()},
            {"seed", 3},
            {"start",
             {{"chapter", ""},
              {"scene", ""},
              {"hard", false},
              {"lang", ""},
              {"device_language", "en"}}},
            {"clock", 1780315200},
            {"prefs", {{"KEY_MONEY", 500}}},
            {"frames", 120},
            {"input",
             {{{"f", 10},
               {"held", true},
               {"pressed", true},
               {"released", false},
               {"x", 1.5},
               {"y", 2},
               {"navs", {"down", "confirm"}}}}}};
}

}  // namespace

TEST(Replay, AGoodFileReadsBackAsWritten) {
    std::string error;
    auto r = ReplayFile::parse(goodReplay().dump(), error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->frames, 120u);
    ASSERT_EQ(r->input.size(), 1u);
    EXPECT_TRUE(r->input[0].input.held);
    // A gamepad's menu steps are part of the frame's input.
    ASSERT_EQ(r->input[0].input.navs.size(), 2u);
    EXPECT_EQ(r->input[0].input.navs[1].type, engine::NavEvent::Type::Confirm);
    EXPECT_EQ(std::get<int>(r->prefs.at("KEY_MONEY")), 500);
    auto again = ReplayFile::parse(r->toJson(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->toJson(), r->toJson());
}

// Another build's recording: one line, exit 2, no trace line (nothing was run).
TEST(Replay, AnotherVersionsReplayIsRefused) {
    TempDir dir;
    nlohmann::json j = goodReplay();
    j["version"] = "0.0.0-other";
    std::ofstream(dir.path / "other.replay") << j.dump();
    CommandRun r = shell("sim --replay " + (dir.path / "other.replay").string() + " --trace -",
                         dir.path / "err.txt");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    auto err = lines(readText(dir.path / "err.txt"));
    ASSERT_EQ(err.size(), 1u);
    EXPECT_NE(err[0].find("recorded by brellith 0.0.0-other"), std::string::npos) << err[0];
}

// A file cut short, empty, missing, or with fields of the wrong kind: one plain line, exit 2.
TEST(Replay, ABrokenReplayFileGivesAPlainMessage) {
    TempDir dir;
    std::string good = goodReplay().dump();
    nlohmann::json badSeed = goodReplay(), badOrder = goodReplay(), badPointer = goodReplay();
    badSeed["seed"] = "three";
    badOrder["input"].push_back(badOrder["input"][0]);
    badPointer["input"][0]["pointers"] = {{{"type", "pinch"}, {"x", 0}, {"y", 0}}};
    nlohmann::json badNav = goodReplay();
    badNav["input"][0]["navs"] = {"jump"};
    nlohmann::json noInput = goodReplay();
    noInput.erase("input");
    // The JSON library would cast these without a check.
    nlohmann::json hugeFrame = goodReplay(), halfFrame = goodReplay(), hugeSeed = goodReplay();
    hugeFrame["frames"] = 1.0e20;
    halfFrame["input"][0]["f"] = 2.5;
    hugeSeed["seed"] = 1ll << 40;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"array", "[1, 2]"},
        {"bad-seed", badSeed.dump()},
        {"frames-out-of-order", badOrder.dump()},
        {"bad-pointer", badPointer.dump()},
        {"bad-menu-step", badNav.dump()},
        {"no-input", noInput.dump()},
        {"huge-frame-count", hugeFrame.dump()},
        {"fractional-frame", halfFrame.dump()},
        {"seed-out-of-range", hugeSeed.dump()},
    };
    for (const auto& [name, text] : cases) {
        fs::path file = dir.path / (name + ".replay");
        std::ofstream(file, std::ios::binary) << text;
        CommandRun r = shell("sim --replay " + file.string() + " --trace -", dir.path / "err.txt");
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_EQ(r.out, "") << name;
        auto err = lines(readText(dir.path / "err.txt"));
        ASSERT_EQ(err.size(), 1u) << name;
        EXPECT_EQ(err[0].rfind("brellith sim: ", 0), 0u) << name << ": " << err[0];
    }
    CommandRun missing =
        shell("sim --replay " + (dir.path / "none.replay").string(), dir.path / "e");
    EXPECT_EQ(missing.status, 2);
}

// A replay brings its own start: options that would change it are refused.
TEST(Replay, RunOptionsBesideAReplayAreRefused) {
    TempDir dir;
    std::ofstream(dir.path / "good.replay") << goodReplay().dump();
    for (const char* option : {"--seed 4", "--autopilot", "--autopilot-weak"}) {
        CommandRun r = shell("sim --replay " + (dir.path / "good.replay").string() + " " + option,
                             dir.path / "err.txt");
        EXPECT_EQ(r.status, 2) << option;
    }
}

// What a recording cannot keep is refused before the window opens: one line, exit 2.
TEST(Replay, RecordingRefusesWhatItCannotReplay) {
    TempDir dir;
    const std::string file = (dir.path / "run.replay").string();
    const std::vector<std::string> cases = {
        "--record " + file + " --act 3:play",
        "--record " + file + " --server " + (dir.path / "client.json").string(),
        "--record " + (dir.path / "no-such-folder" / "run.replay").string(),
    };
    for (const auto& args : cases) {
        CommandRun r = shell("--headless --data-dir " + (dir.path / "d").string() + " " + args,
                             dir.path / "err.txt");
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(lines(readText(dir.path / "err.txt")).size(), 1u) << args;
        EXPECT_FALSE(fs::exists(file)) << args;
    }
}
