#include "engine/platform/SdlApp.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/WindowTests.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

void push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(SdlAppWindow, BackgroundStopsTheGameAndResumesWithoutALeap) {
    SKIP_WITHOUT_DISPLAY();
    auto app = SdlApp::open();
    ASSERT_TRUE(app);
    Engine engine;
    Input input;
    input.install(engine);
    int suspends = 0;
    app->setOnSuspend([&] { ++suspends; });
    app->runFrames(engine, 3);
    SDL_Delay(100);  // let the window's first events come in
    app->runFrames(engine, 1);
    ASSERT_EQ(engine.time().frameCount(), 4u);

    // SDL may hand a pushed event out one poll late, so wait for it with a cap.
    push(SDL_APP_DIDENTERBACKGROUND);
    int turns = 0;
    app->run(engine, [&] { return suspends < 1 && turns++ < 10; });
    ASSERT_EQ(suspends, 1);
    uint64_t frozen = engine.time().frameCount();
    turns = 0;
    app->run(engine, [&] { return turns++ < 3; });
    EXPECT_EQ(engine.time().frameCount(), frozen);

    push(SDL_APP_DIDENTERFOREGROUND);
    turns = 0;
    app->run(engine, [&] { return engine.time().frameCount() == frozen && turns++ < 10; });
    EXPECT_EQ(engine.time().frameCount(), frozen + 1);
    EXPECT_LT(engine.time().unscaledDeltaTime(), 0.1f);  // not the 0.3 s away

    // Enter with Alt is the fullscreen key, never a hold; plain Enter holds.
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_RETURN;
    k.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&k);
    app->runFrames(engine, 2);
    EXPECT_FALSE(input.isHeld());
    k.key.keysym.mod = KMOD_NONE;
    SDL_PushEvent(&k);
    app->runFrames(engine, 2);
    EXPECT_TRUE(input.isHeld());

    push(SDL_QUIT);
    EXPECT_EQ(app->run(engine, nullptr), 0);
    EXPECT_TRUE(app->quitRequested());
    EXPECT_EQ(suspends, 2);  // quitting flushes as well
}

// A recorded run's window: every frame is exactly the step, and about as many run as real time
// allows (loose bounds: a display of any rate, a busy machine; unpaced would be hundreds).
TEST(SdlAppWindow, ASteadyStepRunsExactFramesKeptToRealTime) {
    SKIP_WITHOUT_DISPLAY();
    auto app = SdlApp::open();
    ASSERT_TRUE(app);
    Engine engine;
    Input input;
    input.install(engine);
    const float step = 1.0f / 60.0f;
    app->setSteadyStep(step);
    bool exact = true;
    const uint64_t start = SDL_GetTicks64();
    app->run(engine, [&] {
        if (engine.time().frameCount() > 0 && engine.time().unscaledDeltaTime() != step) {
            exact = false;
        }
        return SDL_GetTicks64() - start < 500;
    });
    EXPECT_TRUE(exact);
    EXPECT_GE(engine.time().frameCount(), 15u);
    EXPECT_LE(engine.time().frameCount(), 40u);
}
