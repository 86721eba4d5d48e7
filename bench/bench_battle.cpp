// One frame of a busy battle, headless: the flare light turning and throwing its rings
// (about 78 live bullets), 40 bats hopping in looping sequences under it, every contact
// pair checked and dispatched, with and without the null renderer's drawing walk.
#include <benchmark/benchmark.h>

#include "BattleStress.h"
#include "engine/Engine.h"
#include "engine/render/NullRenderer.h"

namespace {

constexpr float SETTLE_SECONDS = 8.0f;

// Kept out of line so that a profiler can collect the measured frames alone: run
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measureFrames*'
// on ./build/bench_battle --benchmark_filter=BM_BattleFrameUpdate --benchmark_min_time=0.2
[[gnu::noinline]] void measureFrames(benchmark::State& state, BattleStress& scene) {
    for (auto _ : state) scene.frame();
}

void runBattle(benchmark::State& state, bool draw) {
    BattleStress scene(SETTLE_SECONDS);
    if (!scene.ready()) {
        state.SkipWithError("the battle did not start");
        return;
    }
    if (!draw) scene.stopDrawing();
    measureFrames(state, scene);
    state.counters["bullets"] = scene.liveBullets();
    state.counters["bats"] = scene.liveBats();
    state.counters["objects"] = static_cast<double>(scene.engine().objectCount());
    state.counters["girlFree"] = scene.girlFree() ? 1 : 0;
    state.counters["draws"] = draw ? scene.renderer().drawCount() : 0;
}

// Input, physics, behaviours, tweens and destruction: the frame without its drawing.
void BM_BattleFrameUpdate(benchmark::State& state) {
    runBattle(state, false);
}
BENCHMARK(BM_BattleFrameUpdate)->Unit(benchmark::kMicrosecond);

// The whole frame, the render system's walk into the null renderer included.
void BM_BattleFrameWithRender(benchmark::State& state) {
    runBattle(state, true);
}
BENCHMARK(BM_BattleFrameWithRender)->Unit(benchmark::kMicrosecond);

}  // namespace
