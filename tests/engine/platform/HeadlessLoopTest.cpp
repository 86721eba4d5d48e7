/*
 * Runs a small scene of camera, sprite and music through the headless loop, then destroys the loop
 * and checks that the engine has let go of its services.
 */
#include "engine/platform/HeadlessLoop.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/TempFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestPictures.h"

using namespace engine;

TEST(HeadlessLoop, RunsFixedFramesWithNullBackendsAndLetsGo) {
    testing_support::TempFolder res;
    testing_support::writePng(res / "Textures/dot.png", 16, 16, 0xffffffff);
    // Declared outside the block so that it outlives the loop and can be examined afterwards.
    Engine engine;
    {
        HeadlessLoop loop(engine, {res.path(), res / "data"});
        engine.createObject("cam")->addComponent<Camera>();
        engine.createObject("dot")->addComponent<SpriteRenderer>()->setSprite("Textures/dot");
        auto* music = engine.createObject("music")->addComponent<AudioSource>();
        loop.input().setHeld(true);
        loop.runSeconds(0.5f);
        // Half a second at 60 frames a second is 30 frames, independent of how long the run really
        // takes.
        EXPECT_EQ(engine.time().frameCount(), 30u);
        EXPECT_NEAR(engine.time().time(), 0.5, 1e-5);
        EXPECT_EQ(loop.renderer().frames(), 30);
        EXPECT_EQ(loop.renderer().drawCount(), 1);
        EXPECT_EQ(engine.services().find<Input>(), &loop.input());
        EXPECT_TRUE(loop.input().isHeld());
        music->play();  // no such clip: silent, no crash
        EXPECT_FALSE(music->isPlaying());
    }
    // The loop's destructor must withdraw what it registered, or these lookups would return
    // dangling pointers.
    EXPECT_EQ(engine.services().find<Renderer>(), nullptr);
    EXPECT_EQ(engine.services().find<AudioSystem>(), nullptr);
    engine.frame(1 / 60.f);  // no hooks left pointing at the loop
}
