/*
 * Runs a small emitter frame by frame and checks when it emits, when it counts as stopped and what
 * it draws. The tests build a world, change the emitter's settings before its first frame and then
 * step through frames of 1/60 s. Emitting and being stopped are separate states: between them lies
 * the time in which live particles run out. The last tests pin replay and the independence from
 * the game's random numbers.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/device/SeededRandom.h"
#include "engine/render/RenderWorld.h"

using namespace engine;
using testing_support::RenderWorld;

namespace {

// At 30 per second a particle is due every second frame, on top of the burst of 5. A lifetime of
// 0.5 s is 30 frames.
ParticleSystem* emitter(RenderWorld& w) {
    auto* p = w.engine.createObject("fx")->addComponent<ParticleSystem>();
    p->emitRate = 30;
    p->burstCount = 5;
    p->lifetime = 0.5f;
    p->duration = 1;
    p->loop = true;
    return p;
}

void run(RenderWorld& w, int frames) {
    for (int i = 0; i < frames; ++i) w.frame();
}

}  // namespace

TEST(ParticleSystem, StopLetsLiveParticlesFinish) {
    RenderWorld w;
    auto* p = emitter(w);
    EXPECT_TRUE(p->isEmitting());  // plays on awake
    run(w, 15);
    // More than the burst's 5 shows that the steady rate adds particles too; after 0.25 s none has
    // reached its lifetime.
    ASSERT_GT(p->particles().size(), 5u);
    EXPECT_FALSE(p->isStopped());
    p->stop();
    EXPECT_FALSE(p->isEmitting());
    EXPECT_FALSE(p->isStopped());
    run(w, 25);  // the last ones, emitted in the last two frames, live 0.5 s
    EXPECT_FALSE(p->isStopped());
    // 25 + 6 = 31 frames are 0.517 s, just past the lifetime of 0.5 s.
    run(w, 6);
    EXPECT_TRUE(p->isStopped());
    EXPECT_EQ(w.renderer.drawCount(), 0);
}

TEST(ParticleSystem, OneShotEndsByItselfAndPlayRestartsIt) {
    RenderWorld w;
    auto* p = emitter(w);
    p->loop = false;
    p->emitRate = 0;
    run(w, 1);
    EXPECT_EQ(p->particles().size(), 5u);  // the burst
    EXPECT_EQ(w.renderer.drawCount(), 1);  // one draw for the whole effect
    // Five particles with four corners each.
    EXPECT_EQ(w.renderer.vertexCount(), 20);
    run(w, 60);
    EXPECT_TRUE(p->isStopped());
    p->play();
    run(w, 1);
    EXPECT_EQ(p->particles().size(), 5u);
}

TEST(ParticleSystem, StoppedRightAfterSwitchingOnShowsNothing) {
    RenderWorld w;
    auto* p = emitter(w);
    p->gameObject()->setActive(false);
    p->gameObject()->setActive(true);
    p->stop();
    run(w, 3);
    // A burst let out before the stop would still be alive after 3 frames, so being stopped
    // already shows that none came.
    EXPECT_TRUE(p->isStopped());
    p->play();
    run(w, 1);
    p->clear();
    EXPECT_TRUE(p->particles().empty());
    EXPECT_FALSE(p->isStopped());  // still emitting
}

TEST(ParticleSystem, RunsOnScaledTimeAndReplaysWithOneSeed) {
    // Each call builds its own world, so equal results mean that a fresh emitter repeats its
    // moves; x + y stands for a particle's place in one number.
    auto trace = [](float timeScale) {
        RenderWorld w;
        SeededRandom game(42);  // the game's stream: particles leave it alone
        w.engine.services().set<Random>(&game);
        w.engine.time().setTimeScale(timeScale);
        auto* p = emitter(w);
        p->gravity = {0, -9.8f};
        run(w, 20);
        std::vector<float> xs;
        for (const auto& q : p->particles()) xs.push_back(q.pos.x + q.pos.y);
        return xs;
    };
    EXPECT_EQ(trace(1), trace(1));
    // At half speed 20 frames cover 1/6 s instead of 1/3 s, so the particles have moved less far.
    EXPECT_NE(trace(1), trace(0.5f));
    EXPECT_TRUE(trace(0).empty());  // paused: not even the burst
}

TEST(ParticleSystem, DrawsNothingFromTheGamesRandomStream) {
    RenderWorld w;
    SeededRandom game(42), untouched(42);
    w.engine.services().set<Random>(&game);
    emitter(w);
    run(w, 20);
    // Two streams with one seed stay in step only while neither is drawn from, so an equal next
    // number shows that the emitter took none from the game's.
    EXPECT_EQ(game.range(0, 1000000), untouched.range(0, 1000000));
}
