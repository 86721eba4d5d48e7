/*
 * Runs the game from parsed options to an exit code. runGame checks the options, resolves the
 * folders, opens the outputs and the log, and fills a GameRuntime::Config. The run then goes
 * through runWindowed, which adds a window, renderer and sound, or through runHeadless, which
 * steps frames of a fixed length. Both attach the outputs first, call startScene to install the
 * scripted player and load the first scene, and end with outputs.finish before rt.suspend. Bad
 * options give 2, a missing display 1.
 */
#include "app/GameMain.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "app/AppPaths.h"
#include "app/Autopilot.h"
#include "app/GameRuntime.h"
#include "app/GameScreen.h"
#include "app/RunOutputs.h"
#include "app/RunRecorder.h"
#include "app/SimControls.h"
#include "app/SimScript.h"
#include "engine/data/ContentFile.h"
#include "engine/device/Log.h"
#include "engine/device/SeededRandom.h"
#include "engine/platform/SdlApp.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/SdlRenderer.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// A scripted player for looking at battles: a hold schedule or the sim's bot, applied
// before every frame's input.
bool installPlayer(const GameOptions& o, GameRuntime& rt) {
    // Without a schedule, bot or acts the input hook is left alone.
    if (o.input.empty() && !o.autopilot && o.acts.empty()) return true;
    auto script = std::make_shared<SimScript>();
    for (const auto& a : o.acts) {
        std::string error;
        auto act = SimScript::parseAct(a, error);
        if (!act) {
            std::fprintf(stderr, "brellith: %s\n", error.c_str());
            return false;
        }
        script->acts.push_back(*act);
    }
    if (!o.input.empty()) {
        std::string error;
        auto holds = SimScript::parseHolds(o.input, error);
        if (!holds) {
            std::fprintf(stderr, "brellith: %s\n", error.c_str());
            return false;
        }
        script->holds = *holds;
    }
    // The hook outlives this function, so what it changes from frame to frame is shared state held
    // by the lambda. input is a plain pointer to the runtime's input, so rt has to outlive the
    // hook's use.
    auto bot = std::make_shared<Autopilot>(rt.engine());
    auto botOn = std::make_shared<bool>(o.autopilot);
    auto previous = rt.engine().hooks().input;
    engine::Input* input = &rt.input();
    auto controls = std::make_shared<SimControls>(rt.engine());
    auto next = std::make_shared<size_t>(0);
    rt.engine().hooks().input = [previous, script, bot, botOn, input, controls,
                                 next](engine::Engine& e) {
        double now = e.time().unscaledTime();
        // Acts run in the order given, and one that is not due holds back those behind it: with
        // 3:open before 1:back, both are pressed at 3. next moves on before the press, so an act
        // is not repeated.
        while (*next < script->acts.size() && script->acts[*next].at <= now) {
            const std::string& action = script->acts[(*next)++].action;
            if (action == "autopilot:on" || action == "autopilot:off") {
                *botOn = action == "autopilot:on";
            } else {
                controls->press(action);
            }
        }
        // The bot goes before the schedule. With neither, setHeld is not called and the player's
        // own input stands.
        if (*botOn || !script->holds.empty())
            input->setHeld(*botOn ? bot->decide() : script->heldAt(now));
        // Last, so that a hook installed earlier runs after this frame's presses and held state
        // are in.
        if (previous) previous(e);
    };
    return true;
}

bool readChapterFile(const GameOptions& o, GameRuntime& rt) {
    if (o.chapterFile.empty()) return true;
    std::string problem;
    auto text = engine::ContentFile::read(o.chapterFile, problem);
    if (!text) {
        std::fprintf(stderr, "brellith: chapter file: %s\n", problem.c_str());
        return false;
    }
    // The default name has to be the one startScene passes to startBattle, or the file would be
    // stored under a chapter that is not played.
    rt.resources().putText("Chapter/" + (o.chapter.empty() ? std::string("Chapter01") : o.chapter),
                           std::move(*text));
    return true;
}

// The first scene: a battle of --chapter, the scene asked for, or the game's start.
bool startScene(const GameOptions& o, GameRuntime& rt) {
    if (!installPlayer(o, rt) || !readChapterFile(o, rt)) return false;
    bool battle = !o.chapter.empty() || !o.chapterFile.empty();
    // Another --scene wins over the chapter: --scene Gallery with --chapter loads the gallery and
    // starts no battle.
    if (battle && (o.scene.empty() || o.scene == "MainScene")) {
        rt.startBattle(o.chapter.empty() ? "Chapter01" : o.chapter, o.hard);
        return true;
    }
    if (o.scene.empty()) {
        rt.startGame();
        return true;
    }
    const std::string& scene = o.scene;
    if (!rt.engine().scenes().has(scene)) {
        std::fprintf(stderr, "brellith: no scene named %s\n", scene.c_str());
        return false;
    }
    rt.loadSharedState();
    // Set before the load so that the scene already finds it when built.
    rt.gameState().gameManager().modeHard = o.hard;  // the story's end and its pictures differ
    rt.engine().loadSceneNow(scene);
    return true;
}

int runHeadless(const GameOptions& o, GameRuntime& rt, RunOutputs& outputs) {
    outputs.attach(rt, rt.random().seed());
    if (!startScene(o, rt)) return 2;
    // --after 0 means 5 seconds here. Adding 0.5 below rounds to the nearest frame, so a quotient
    // just under 60 still gives 60 frames for 1 second.
    float seconds = o.after > 0 ? o.after : 5.0f;
    int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames && !rt.engine().quitRequested(); ++i) rt.engine().frame(FRAME);
    // A failed capture is logged, but the run still returns 0.
    if (!o.screenshot.empty() && !rt.renderer().capture(o.screenshot)) {
        engine::Log::line("no screenshot without a window (drop --headless)");
    }
    outputs.finish();
    rt.suspend();
    return 0;
}

// One run, many moments: each shot waits only for the frames since the one before.
std::filesystem::path stampedShot(const std::filesystem::path& last, float seconds) {
    // out/shot.png at 1.5 becomes out/shot-1.5.png; {:g} drops trailing zeros, so 2.0 gives
    // shot-2.png.
    auto name =
        last.stem().string() + "-" + fmt::format("{:g}", seconds) + last.extension().string();
    return last.parent_path() / name;
}

int shootAlong(engine::SdlApp& app, engine::Engine& e, const GameOptions& o) {
    std::vector<float> times = o.alsoAt;
    std::sort(times.begin(), times.end());
    float done = 0;
    for (float t : times) {
        // Sorted times 1, 1, 3 with --after 5 wait 1, then 2, then 2 more for the last shot;
        // duplicates, zero and times from --after on are skipped.
        if (t <= done || t >= o.after) continue;
        if (int rc = app.screenshotAfter(e, t - done, stampedShot(o.screenshot, t))) return rc;
        done = t;
    }
    return app.screenshotAfter(e, o.after - done, o.screenshot);
}

int runWindowed(const GameOptions& o, GameRuntime::Config cfg, RunOutputs& outputs,
                const std::function<bool(engine::Engine&)>& keepGoing) {
    engine::SdlApp::Options window;
    window.title = GameScreen::TITLE;
    window.design = GameScreen::designSize();
    auto app = engine::SdlApp::open(window);
    if (!app) {
        std::fprintf(stderr, "brellith: no display for a window (try --headless)\n");
        return 1;
    }
    auto renderer = app->createRenderer();
    // The platform needs the renderer, and cfg takes ownership of it below; the raw pointer stays
    // good because the object itself does not move.
    engine::Renderer* raw = renderer.get();
    cfg.platform = std::make_unique<engine::SdlPlatform>(*raw, cfg.dataDir);
    cfg.renderer = std::move(renderer);
    cfg.sound = true;
    // Copied out before cfg is moved from.
    uint32_t seed = cfg.seed;
    GameRuntime rt(std::move(cfg));
    engine::SdlApp* shown = app.get();
    app->setOnSuspend([&rt, &outputs, shown] {
        rt.suspend();
        // On quit the outputs are left for finish below.
        if (!shown->quitRequested()) outputs.suspend();
    });
    app->setOnResume([&outputs] { outputs.resume(); });
    // A recorded frame must mean the same time headless: fixed steps, kept to real time.
    if (outputs.recording()) app->setSteadyStep(RunRecorder::FRAME);
    outputs.attach(rt, seed);
    if (!startScene(o, rt)) return 2;
    engine::Engine& e = rt.engine();
    int rc = 0;
    if (!o.screenshot.empty()) {
        rc = shootAlong(*app, e, o);
    } else {
        rc = app->run(e, [&] { return !e.quitRequested() && (!keepGoing || keepGoing(e)); });
    }
    outputs.finish();
    rt.suspend();
    return rc;
}

// The options a run takes up later, checked before anything starts so that a bad one is
// one line and exit 2.
bool checkOptions(const GameOptions& o) {
    // The first problem found is the one printed: each later check runs only while error is still
    // empty.
    std::string error;
    for (const auto& a : o.acts) {
        if (!SimScript::parseAct(a, error)) break;
    }
    if (error.empty() && !o.input.empty()) SimScript::parseHolds(o.input, error);
    if (error.empty() && !o.chapterFile.empty() &&
        !engine::ContentFile::read(o.chapterFile, error)) {
        error = "chapter file: " + error;
    }
    // A press by --act reaches its button without going through the input a recording keeps,
    // and a replay cannot ask the backend again.
    if (error.empty() && !o.record.empty() && !o.acts.empty()) {
        error = "--record cannot keep --act presses; drop one of them";
    }
    if (error.empty() && !o.record.empty() && !o.server.empty()) {
        error = "--record plays offline (a replay cannot ask the backend again); drop --server";
    }
    if (error.empty()) return true;
    std::fprintf(stderr, "brellith: %s\n", error.c_str());
    return false;
}

}  // namespace

int runGame(const GameOptions& o, const std::string& argv0,
            std::function<bool(engine::Engine&)> keepGoing) {
    if (!checkOptions(o)) return 2;
    auto paths = AppPaths::resolve(argv0, o.resources, o.dataDir);
    if (!paths) return 2;
    std::string error;
    auto outputs = RunOutputs::open(o, error);
    if (!outputs) {
        std::fprintf(stderr, "brellith: %s\n", error.c_str());
        return 2;
    }
    engine::Log::openFile(paths->dataDir / "brellith.log");
    GameRuntime::Config cfg;
    cfg.resources = paths->resources;
    cfg.dataDir = paths->dataDir;
    // The seed is logged below, so that a run with a fresh one can be repeated with --seed.
    cfg.seed = o.seed ? *o.seed : engine::SeededRandom::freshSeed();
    cfg.language = o.lang;
    cfg.cloud = AppPaths::cloudSettings(o.server);
    if (outputs->recording()) cfg.clock = RunRecorder::recordingClock();
    engine::Log::line("seed " + std::to_string(cfg.seed));
    if (!o.headless) return runWindowed(o, std::move(cfg), *outputs, keepGoing);
    GameRuntime rt(std::move(cfg));
    return runHeadless(o, rt, *outputs);
}
