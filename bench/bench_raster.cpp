// The raster scroll's mesh step with the default grid (66 grid points, 192 output vertices),
// as an image runs it every frame. The three lists keep their storage, so after the first
// frame nothing is allocated.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "screens/RasterScroll.h"

namespace {

void BM_RasterScrollDefaultGrid(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* o = engine.createObject("Picture");
    o->addComponent<engine::Image>();
    auto* effect = o->addComponent<RasterScroll>();
    const engine::Color w = engine::Color::white();
    const std::vector<engine::Vertex> quad = {{{-100, 50}, w, {0, 0}}, {{100, 50}, w, {1, 0}},
                                              {{100, -50}, w, {1, 1}}, {{-100, 50}, w, {0, 0}},
                                              {{100, -50}, w, {1, 1}}, {{-100, -50}, w, {0, 1}}};
    double t = 0;
    for (auto _ : state) {
        effect->setTime(t += 1.0 / 60);
        benchmark::DoNotOptimize(effect->GetRasterizedVertices(quad).data());
    }
    state.counters["vertices"] = static_cast<double>(effect->outputVertices().size());
}
BENCHMARK(BM_RasterScrollDefaultGrid);

}  // namespace
