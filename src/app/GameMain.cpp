#include "app/GameMain.h"

#include <cstdio>

#include "app/AppPaths.h"
#include "app/GameRuntime.h"
#include "engine/device/Log.h"
#include "engine/device/SeededRandom.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

int runHeadless(const GameOptions& o, GameRuntime& rt) {
    std::string scene = o.scene.empty() ? "Demo" : o.scene;
    if (scene == "MainScene" && !o.chapter.empty()) {
        rt.startBattle(o.chapter, o.hard);
    } else if (!rt.engine().scenes().has(scene)) {
        std::fprintf(stderr, "brellith: no scene named %s\n", scene.c_str());
        return 2;
    } else {
        rt.engine().loadSceneNow(scene);
    }
    float seconds = o.after > 0 ? o.after : 5.0f;
    int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) rt.engine().frame(FRAME);
    if (!o.screenshot.empty() && !rt.renderer().capture(o.screenshot)) {
        engine::Log::line("no screenshot without a window (drop --headless)");
    }
    rt.suspend();
    return 0;
}

}  // namespace

int runGame(const GameOptions& o, const std::string& argv0) {
    auto paths = AppPaths::resolve(argv0, o.resources, o.dataDir);
    if (!paths) return 2;
    engine::Log::openFile(paths->dataDir / "brellith.log");
    GameRuntime::Config cfg;
    cfg.resources = paths->resources;
    cfg.dataDir = paths->dataDir;
    cfg.seed = o.seed ? *o.seed : engine::SeededRandom::freshSeed();
    engine::Log::line("seed " + std::to_string(cfg.seed));
    GameRuntime rt(std::move(cfg));
    return runHeadless(o, rt);
}
