// One battle-sized frame: 200 sprites and 100 additive beams and bullets, drawn by the
// render system's walk (sorting, transforms, vertex building) into the null renderer,
// and, with a display (xvfb-run -a ./build/bench_render), into SDL's software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/SdlApp.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr int SPRITES = 200;
constexpr int BEAMS = 50;
constexpr int BULLETS = 50;
// Sprites cycle through these five. Each name must also be in BENCH_LAYERS, the list given to the
// render system; "Light" is left to the beams and bullets.
const char* const LAYERS[] = {"Background", "Enemy", "Girl", "Sun", "Effect"};
const std::vector<std::string> BENCH_LAYERS{"Background", "Default", "Enemy", "Girl",
                                            "Sun",        "Light",   "Effect"};
constexpr DesignSize BENCH_DESIGN{1136, 640};

std::vector<uint32_t> dummyPixels(int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    // As 64 leaves 1 when divided by 7, the odd pixels shift one column left with each row and
    // form diagonals instead of upright stripes.
    for (size_t i = 0; i < px.size(); ++i) px[i] = (i % 7 == 0) ? 0x80ffffffu : 0xffc08040u;
    return px;
}

// Fills the scene for both the null and the SDL cases. The texture is put in the cache under its
// name first, since the cache is built with a null source, and r must be the renderer that cache
// uses.
void populate(Engine& e, TextureCache& textures, Renderer& r) {
    auto px = dummyPixels(64, 64);
    textures.put("Textures/dummy", r.createTexture(64, 64, px.data()));
    e.createObject("Main Camera")->addComponent<Camera>();
    GameObject* group = e.createObject("Enemies");
    // Every fourth sprite hangs under this mirrored parent, so its transform has to be combined:
    // sprite 4 has local x -4.6 and lands at 4.6.
    group->transform().setLocalScale({-1, 1, 1});
    for (int i = 0; i < SPRITES; ++i) {
        GameObject* o = e.createObject("s", i % 4 == 0 ? &group->transform() : nullptr);
        // Twenty columns by ten rows, using integer division for the row. Sprite 45 is column 5,
        // row 2, at (-3.75, -2.2).
        o->transform().setLocalPosition({-8.0f + (i % 20) * 0.85f, -4.0f + (i / 20) * 0.9f, 0});
        // 7 and 360 share no factor, so all 200 sprites get different angles.
        o->transform().setLocalRotation(static_cast<float>(i * 7 % 360));
        auto* s = o->addComponent<SpriteRenderer>();
        s->setSprite("Textures/dummy");
        // Five layers against three orders give 15 combinations, and neighbours in creation order
        // fall in different layers, so the sort has real work.
        s->setSortingLayer(LAYERS[i % 5]);
        s->setSortingOrder(i % 3);
    }
    for (int i = 0; i < BEAMS; ++i) {
        GameObject* o = e.createObject("beam");
        // Multiplied before dividing to spread the beams over the full turn; whole degrees only,
        // so beam 1 is at 7 and beam 5 at 36.
        o->transform().setLocalRotation(static_cast<float>(i * 360 / BEAMS));
        auto* m = o->addComponent<MeshRenderer>();
        m->setTexture("Textures/dummy");
        m->setBlend(BlendMode::Additive);
        m->setSortingLayer("Light");
        // Two triangles sharing the diagonal from corner 0 to corner 2. The beam starts at its
        // object's origin and widens from 0.4 to 0.8 over a length of 9, so turning the object
        // fans it out.
        m->setMesh(
            {{{0, -0.2f}, {0, 0}}, {{9, -0.4f}, {1, 0}}, {{9, 0.4f}, {1, 1}}, {{0, 0.2f}, {0, 1}}},
            {0, 1, 2, 0, 2, 3});
    }
    for (int i = 0; i < BULLETS; ++i) {
        GameObject* o = e.createObject("bullet");
        o->transform().setLocalPosition({(i % 10) * 1.5f - 7, (i / 10) * 1.5f - 3, 0});
        o->transform().setLocalScale({0.3f, 0.3f, 1});
        auto* s = o->addComponent<SpriteRenderer>();
        s->setSprite("Textures/dummy");
        s->setBlend(BlendMode::Additive);
        s->setSortingLayer("Light");
    }
}

void BM_RenderFrameNull(benchmark::State& state) {
    // Declaration order counts: locals go in reverse, so the engine is destroyed before the system
    // installed in it, and the cache before its renderer.
    NullRenderer renderer;
    renderer.setRecording(false);
    TextureCache textures(renderer, nullptr);
    RenderSystem system(renderer, textures);
    system.setSortingLayers(BENCH_LAYERS);
    Engine engine;
    engine.setDesignSize(BENCH_DESIGN);
    system.install(engine);
    populate(engine, textures, renderer);
    // Calls the render system directly instead of stepping engine frames, so the scene stays still
    // and each iteration draws the same content.
    for (auto _ : state) system.render(engine);
    state.counters["draws"] = renderer.drawCount();
    state.counters["vertices"] = renderer.vertexCount();
}
BENCHMARK(BM_RenderFrameNull)->Unit(benchmark::kMicrosecond);

// driver: "software" pins SDL's software rasteriser; "" takes what SDL picks (OpenGL).
void renderOnSdl(benchmark::State& state, const char* driver) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    // Set before the renderer is created, because SDL reads this hint at that moment.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    SdlApp::Options window;
    window.design = BENCH_DESIGN;
    auto app = SdlApp::open(window);
    // A failed open also leaves renderer null, so one check covers both failures. The app is
    // declared first and so outlives its renderer.
    auto renderer = app ? app->createRenderer() : nullptr;
    if (!renderer) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    // Shows which driver was really obtained, which matters when the choice is left to SDL.
    state.SetLabel(renderer->driverName());
    TextureCache textures(*renderer, nullptr);
    RenderSystem system(*renderer, textures);
    system.setSortingLayers(BENCH_LAYERS);
    Engine engine;
    engine.setDesignSize(BENCH_DESIGN);
    system.install(engine);
    populate(engine, textures, *renderer);
    for (auto _ : state) system.render(engine);  // composes and presents
}

void BM_RenderFrameSdlSoftware(benchmark::State& state) {
    renderOnSdl(state, "software");
}
// Frames here are expected to take milliseconds, so a longer minimum time gathers enough of them
// for a steady mean.
BENCHMARK(BM_RenderFrameSdlSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RenderFrameSdlDefault(benchmark::State& state) {
    renderOnSdl(state, "");
}
BENCHMARK(BM_RenderFrameSdlDefault)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
