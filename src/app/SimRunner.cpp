/*
 * Runs the game without a window at a fixed frame step, from a script, a bot or a recorded run.
 * prepare checks the options, builds the runtime and hooks up the trace; start then opens a
 * battle, a scene or the normal game; loop steps frames until stopReason_ is set or the time is
 * up; finish suspends the game and writes the closing entry. stopReason_ is the shared signal to
 * stop, set by the scene callbacks, by a missing start scene, by the end of a recording and by the
 * game's own quit.
 */
#include "app/SimRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "app/AppPaths.h"
#include "app/Autopilot.h"
#include "app/GameRuntime.h"
#include "app/LightBuyer.h"
#include "app/ReplayFile.h"
#include "app/ReplayInput.h"
#include "app/RunClock.h"
#include "app/RunTrace.h"
#include "app/SimControls.h"
#include "app/WeakAutopilot.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/LightTable.h"
#include "engine/Trace.h"
#include "engine/data/ContentFile.h"
#include "engine/device/FixedClock.h"
#include "engine/device/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/NullRenderer.h"

namespace {

// A minus sign counts only with something after it, so -5 passes while an empty string and a lone
// - do not.
bool isInteger(const std::string& v) {
    size_t i = v.size() > 1 && v[0] == '-' ? 1 : 0;
    if (i == v.size()) return false;
    for (; i < v.size(); ++i) {
        if (v[i] < '0' || v[i] > '9') return false;
    }
    return true;
}

// A fresh folder under the temporary folder, or nullopt with the reason when it is missing,
// not a folder or not writable.
std::optional<std::filesystem::path> freshTempDir(std::string& error) {
    std::random_device rd;
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = "no usable temporary folder (" + ec.message() + "); give --data-dir DIR";
        return std::nullopt;
    }
    for (int i = 0; i < 100; ++i) {
        auto p = base / ("brellith-sim-" + std::to_string(rd()));
        // create_directory gives false with no error when the name is already taken, and only then
        // is another number tried.
        if (std::filesystem::create_directory(p, ec)) return p;
        if (ec) break;
    }
    error =
        "cannot make a folder in " + base.string() + " (" + ec.message() + "); give --data-dir DIR";
    return std::nullopt;
}

}  // namespace

SimRunner::SimRunner(SimOptions options) : o_(std::move(options)) {}

// The order matters: the helpers were given references into the runtime, the buyer also one to the
// controls, and the trace unhooks itself from the engine as it goes. rt_ is therefore dropped
// after them, and a temporary folder is removed last, when the runtime is gone.
SimRunner::~SimRunner() {
    buyer_.reset();
    controls_.reset();
    autopilot_.reset();
    weakPilot_.reset();
    replayInput_.reset();
    trace_.reset();
    rt_.reset();
    std::error_code ec;
    if (tempData_) std::filesystem::remove_all(dataDir_, ec);
}

int SimRunner::run() {
    std::string error;
    if (!prepare(error)) {
        std::fprintf(stderr, "brellith sim: %s\n", error.c_str());
        return 2;
    }
    start();
    loop();
    finish(stopReason_.empty() ? "time" : stopReason_);
    return 0;
}

bool SimRunner::prepare(std::string& error) {
    // The recording goes first, because it overwrites seed, chapter, scene and other options that
    // the later steps and start read.
    if (!o_.replay.empty() && !takeReplay(error)) return false;
    if (!o_.input.empty()) {
        auto holds = SimScript::parseHolds(o_.input, error);
        if (!holds) return false;
        script_.holds = *holds;
    }
    if (!o_.buyLight.empty() && !checkBuyLight(error)) return false;
    for (const auto& a : o_.acts) {
        auto act = SimScript::parseAct(a, error);
        if (!act) return false;
        script_.acts.push_back(*act);
    }
    if (!o_.chapterFile.empty()) {
        auto text = engine::ContentFile::read(o_.chapterFile, error);
        if (!text) {
            error = "chapter file: " + error;
            return false;
        }
        chapterText_ = std::move(*text);
    }
    // Checked before a folder is made, so a bad value leaves nothing on disk.
    for (const auto& p : o_.prefs) {
        if (!checkPref(p, error)) return false;
    }
    auto resources = AppPaths::findResources(o_.resources, error);
    if (!resources) return false;
    tempData_ = o_.dataDir.empty();
    auto data = tempData_ ? freshTempDir(error) : AppPaths::useDataDir(o_.dataDir, error);
    if (!data) {
        // No folder was made, so the destructor must not try to remove one.
        tempData_ = false;
        return false;
    }
    dataDir_ = *data;
    trace_ = RunTrace::open(o_.trace, error);
    if (!trace_) return false;
    engine::Log::setQuiet(trace_->toStdout());
    rt_ = std::make_unique<GameRuntime>(runtimeConfig(*resources));
    // The cast is unchecked: the runtime's clock must be a FixedClock, as runtimeConfig sets one
    // for a recording.
    clock_ = std::make_unique<RunClock>(static_cast<engine::FixedClock&>(rt_->clock()));
    // Nothing the game decides depends on drawing, so a run that is not counting draws skips
    // the render walk altogether.
    if (!o_.drawCount) rt_->engine().hooks().render = nullptr;
    installTrace();
    presetPrefs();
    if (replay_) replayInput_ = std::make_unique<ReplayInput>(rt_->input(), replay_->input);
    return true;
}

// The recorded run's build, start and store; the rest of the options were refused with it.
bool SimRunner::takeReplay(std::string& error) {
    auto replay = ReplayFile::read(o_.replay, error);
    if (!replay) return false;
    replay_ = std::make_unique<ReplayFile>(std::move(*replay));
    const ReplayFile::Start& s = replay_->start;
    o_.seed = replay_->seed;
    o_.chapter = s.chapter;
    o_.scene = s.chapter.empty() ? s.scene : "";
    o_.hard = s.hard;
    o_.lang = s.lang;
    o_.follow = true;
    // A recording ends by its frame count in loop, so the time limit is lifted.
    o_.maxSeconds = std::numeric_limits<float>::infinity();
    if (s.hasChapterText) {
        chapterText_ = s.chapterText;
        // Kept as a flag because the recorded text may be empty, which chapterText_ alone could
        // not show.
        replayChapterText_ = true;
    }
    return true;
}

GameRuntime::Config SimRunner::runtimeConfig(const std::filesystem::path& resources) {
    GameRuntime::Config cfg = GameRuntime::replayable(resources, dataDir_, o_.seed);
    std::string language = "en";
    if (replay_) {
        cfg.clock =
            std::make_unique<engine::FixedClock>(engine::LocalTime::fromSeconds(replay_->clock));
        language = replay_->start.deviceLanguage;
    }
    cfg.platform = std::make_unique<engine::HeadlessPlatform>(dataDir_, language);
    cfg.language = o_.lang;
    cfg.cloud = AppPaths::cloudSettings(o_.server);
    cfg.durableStore = !tempData_;
    if (o_.drawCount) {
        auto renderer = std::make_unique<engine::NullRenderer>();
        renderer->setRecording(false);
        // Only borrowed: the renderer's ownership leaves with cfg, so this pointer must not be
        // used once rt_ is gone.
        renderer_ = renderer.get();
        cfg.renderer = std::move(renderer);
    }
    return cfg;
}

// One of the lights the panel sells, and a bot to buy it.
bool SimRunner::checkBuyLight(std::string& error) const {
    if (!o_.autopilot && !o_.autopilotWeak) {
        error = "--buy-light needs --autopilot or --autopilot-weak";
        return false;
    }
    const LightTable::Entry* entry = LightTable::find(o_.buyLight);
    if (!entry || entry->id == GameDefine::LIGHT_NORMAL) {
        error = "bad --buy-light \"" + o_.buyLight +
                "\" (LightCross, Light3way, LightSignal or LightFlare)";
        return false;
    }
    return true;
}

// KEY=VALUE; digits are an integer, and one the store's 32 bits cannot hold is refused
// rather than quietly kept as text.
bool SimRunner::checkPref(const std::string& p, std::string& error) {
    // The first = splits, so a=b=c sets a to b=c.
    size_t eq = p.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "bad --pref \"" + p + "\" (want KEY=VALUE)";
        return false;
    }
    std::string value = p.substr(eq + 1);
    int ignored = 0;
    // 2147483648 is all digits but one past the largest 32-bit integer, so from_chars reports an
    // error and the option is refused. 12abc is no integer and passes as text.
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), ignored);
    if (isInteger(value) && (ec != std::errc() || end != value.data() + value.size())) {
        error = "bad --pref \"" + p + "\" (integer out of the 32-bit range)";
        return false;
    }
    return true;
}

void SimRunner::presetPrefs() {
    if (replay_) {
        for (const auto& [key, value] : replay_->prefs) {
            if (const int* number = std::get_if<int>(&value)) {
                rt_->prefs().setInt(key, *number);
            } else {
                rt_->prefs().setString(key, std::get<std::string>(value));
            }
        }
    }
    for (const auto& p : o_.prefs) {
        size_t eq = p.find('=');
        std::string key = p.substr(0, eq), value = p.substr(eq + 1);
        int number = 0;
        // checkPref has already shown that the number fits, so the result is not tested again.
        if (isInteger(value)) {
            std::from_chars(value.data(), value.data() + value.size(), number);
            rt_->prefs().setInt(key, number);
        } else {
            rt_->prefs().setString(key, value);
        }
    }
    rt_->prefs().save();
}

void SimRunner::installTrace() {
    auto& e = rt_->engine();
    trace_->install(e, [this](const std::string& name) {
        // Scenes before the first MainScene do not count. After it, a restart of MainScene goes
        // on, and another scene ends the run unless o_.follow is set.
        if (name == "MainScene") {
            battleEntered_ = true;
        } else if (battleEntered_ && !o_.follow) {
            stopReason_ = "scene";
        }
    });
    e.setUnknownSceneHandler([this](engine::Engine& en, const std::string& name) {
        engine::Log::line("no scene named " + name);
        // The name test keeps a missing ChapterScene from being loaded again from its own handler
        // without end.
        if (name != "ChapterScene" && en.scenes().has("ChapterScene")) {
            en.loadSceneNow("ChapterScene");
        } else {
            stopReason_ = "scene";
        }
    });
}

void SimRunner::start() {
    bool battle = !o_.chapter.empty() || !o_.chapterFile.empty();
    // A run not started in a battle may go in and out of one, so leaving it must not end the run.
    if (!battle) o_.follow = true;
    if (o_.autopilot || o_.autopilotWeak) makeBot();
    controls_ = std::make_unique<SimControls>(rt_->engine());
    if (!o_.buyLight.empty()) {
        buyer_ = std::make_unique<LightBuyer>(rt_->engine(), *controls_, o_.buyLight);
    }
    if (!battle && !o_.scene.empty()) {
        startAtScene();
        return;
    }
    if (!battle) {
        rt_->startGame();
        return;
    }
    // A chapter file given without a chapter takes the place of Chapter01. The text must be put in
    // before startBattle opens the chapter.
    std::string id = o_.chapter.empty() ? "Chapter01" : o_.chapter;
    if (!chapterText_.empty() || !o_.chapterFile.empty() || replayChapterText_) {
        rt_->resources().putText("Chapter/" + id, chapterText_);
    }
    rt_->startBattle(id, o_.hard, o_.saveId);
}

// As the game's --scene: the shared state loaded, then straight to the scene.
void SimRunner::startAtScene() {
    auto& e = rt_->engine();
    if (!e.scenes().has(o_.scene)) {
        engine::Log::line("no scene named " + o_.scene);
        // loop then runs no frame, and finish still writes the end entry with this reason.
        stopReason_ = "scene";
        return;
    }
    rt_->loadSharedState();
    rt_->gameState().gameManager().modeHard = o_.hard;
    e.loadSceneNow(o_.scene);
}

void SimRunner::loop() {
    const float dt = 1.0f / static_cast<float>(o_.fps);
    auto& e = rt_->engine();
    size_t nextAct = 0;
    // Stable, so acts given for the same time keep the order of the options.
    std::stable_sort(script_.acts.begin(), script_.acts.end(),
                     [](const auto& a, const auto& b) { return a.at < b.at; });
    while (stopReason_.empty() && clock_->seconds() < o_.maxSeconds) {
        // Tested before the frame, so a recording of 300 frames stops when the count reaches 300
        // and no further frame is run.
        if (replay_ && clock_->frames() >= replay_->frames) {
            stopReason_ = "quit";  // where the player closed the window
            break;
        }
        // Acts now due are pressed before the frame: at 60 frames a second, one set for 0.02 waits
        // for the step at 2/60, about 0.033.
        while (nextAct < script_.acts.size() && script_.acts[nextAct].at <= clock_->seconds()) {
            act(script_.acts[nextAct++].action);
        }
        if (replay_) replayBackground();
        bool held = script_.heldAt(clock_->seconds());
        if (botOn_ && buyer_) buyer_->tick(dt);
        // The bot's answer replaces the scripted hold, it is not added to it.
        if (botOn_ && (autopilot_ || weakPilot_)) held = botHolds(dt);
        // In a recording the input comes from replayInput_, so the script must not set it as well.
        if (!replay_) rt_->input().setHeld(held);
        e.frame(dt);
        if (renderer_) draws_ += renderer_->drawCount();
        clock_->step(dt);
        if (e.quitRequested()) stopReason_ = "quit";  // the game closed itself
    }
}

// The recorded run's trips to the background, at their frames: as the window says them and
// saves the store.
void SimRunner::replayBackground() {
    const auto& trips = replay_->background;
    while (nextBackground_ < trips.size() && trips[nextBackground_].frame <= clock_->frames()) {
        bool resumed = trips[nextBackground_++].resumed;
        engine::Log::line(resumed ? "resumed" : "suspended");
        if (!resumed) rt_->suspend();
    }
}

// The bot can take over and hand back during a run (a walk that loses, then wins).
void SimRunner::act(const std::string& action) {
    if (action == "autopilot:on" || action == "autopilot:off") {
        // Switching off keeps the bot object, so a later on goes on with the same one. If neither
        // bot option was given, the first on builds an Autopilot.
        botOn_ = action == "autopilot:on";
        if (botOn_ && !autopilot_ && !weakPilot_) makeBot();
        return;
    }
    controls_->press(action);
}

void SimRunner::makeBot() {
    if (o_.autopilotWeak) {
        weakPilot_ = std::make_unique<WeakAutopilot>(rt_->engine(), o_.seed);
    } else {
        autopilot_ = std::make_unique<Autopilot>(rt_->engine());
    }
}

bool SimRunner::botHolds(float dt) {
    if (weakPilot_) return weakPilot_->decide(dt);
    return autopilot_ && autopilot_->decide();
}

void SimRunner::finish(const std::string& reason) {
    // suspend comes before end, because end removes the trace and what suspend logs would be lost
    // from it.
    rt_->suspend();
    trace_->end(reason, clock_->frames(), clock_->seconds());
    // On stderr, so the count does not mix with a trace written to stdout.
    if (renderer_) std::fprintf(stderr, "draws %lld\n", static_cast<long long>(draws_));
}
