/*
 * Checks how the sun's lights behave over time: how long they last, how the lace warns of the end,
 * and what the firing lights and the signal beam do. Each test lights a sun through the fixture,
 * advances fixed frames and reads scales, alphas, bullets or enemy life. Bullets are told apart by
 * object id, so a call to newBullets both returns the fresh ones and marks them as seen. Several
 * tests call it just to clear what was fired before the part they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "battle/SunGirlFixture.h"
#include "battle/SunLightFlare.h"
#include "battle/SunLightSignal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

using engine::Vec3;
using sungirl_test::SunGirlFixture;

namespace {

struct SunLightTest : SunGirlFixture {
    // Bullets made after the last call, with where they started.
    std::vector<LightBullet*> newBullets() {
        // The insert reports whether the id was new, so one step both tests and remembers it.
        std::vector<LightBullet*> out;
        for (LightBullet* b : bullets()) {
            if (seen_.insert(b->gameObject()->id()).second) out.push_back(b);
        }
        return out;
    }
    // Degrees from straight down, counter-clockwise, of a bullet's way from the sun.
    static float flightAngle(LightBullet* b) {
        Vec3 d = b->transform().position() - GameDefine::SUN_POSITION;
        // The arguments are turned so that straight down is zero: an offset of (0, -1) gives
        // atan2(0, 1) = 0 and (1, 0) gives 90. An offset to the left gives -90, which becomes 270,
        // so results start at 0 and go round once.
        float deg = std::atan2(d.x, -d.y) * engine::RAD_TO_DEG;
        return deg < 0 ? deg + 360 : deg;
    }
    float laceAlpha(Sun* sun) { return sun->getCurrentSunLight()->spLaceRenderer->color().a; }

    // Ids are kept rather than pointers, since a new bullet may get the address of one that has
    // gone.
    std::set<uint64_t> seen_;
};

// The cross light lasts 60 s. After 30 s of turning and 20 s of standing still, 30 s must be left.
// Another 29.9 s brings the time used to 59.9 s, still inside the limit, and the last 0.2 s takes
// it past the end.
TEST_F(SunLightTest, TheLimitOnlyRunsWhileTheSunMayTurn) {
    Sun* sun = makeLitSun(GameDefine::LIGHT_CROSS);
    SunLight* light = sun->getCurrentSunLight();
    run(30);
    sun->setRotateEnable(false);  // a story plays
    run(20);
    EXPECT_NEAR(light->ctLimit.max - light->ctLimit.cnt, 30.0f, 2 * DT);
    sun->setRotateEnable(true);
    run(29.9f);
    EXPECT_TRUE(sun->isRotate());
    EXPECT_EQ(data.gameManager().currentLightInfo->id, GameDefine::LIGHT_CROSS);
    run(0.2f);
    EXPECT_FALSE(sun->isRotate());  // ran out: back to the normal light
    EXPECT_EQ(data.gameManager().currentLightInfo->id, GameDefine::LIGHT_NORMAL);
    runUntil([&] { return sun->isRotate(); });
    EXPECT_EQ(sun->getCurrentSunLight()->gameObject()->name(), "SunLightNormal");
    EXPECT_EQ(tracedAs("sun_light").back()["id"], "LightNormal");
}

// Over the first half of the 10 s the alpha falls evenly from 1 to 0.5, which makes 0.75 at 2.5 s
// and about 0.5 at 4.95 s. Blinking fills the other half, and sampling starts at 5.05 s, so about
// 4.95 s of it remain.
TEST_F(SunLightTest, TheLaceFadesThenBlinksThroughTheLastFiveSeconds) {
    Sun* sun = makeLitSun(GameDefine::LIGHT_FLARE);  // a 10 s light
    SunLight* light = sun->getCurrentSunLight();
    engine::Color start = light->spLaceRenderer->color();
    run(2.5f);
    EXPECT_NEAR(laceAlpha(sun), 0.75f, 0.01f);
    run(2.45f);
    EXPECT_NEAR(laceAlpha(sun), 0.5f, 0.01f);
    run(0.1f);

    std::vector<float> blink;
    while (sun->isRotate()) {
        engine.frame(DT);
        // The frame that ends the light also stops the turning, so its alpha is not part of the
        // blinking and is left out.
        if (sun->isRotate()) blink.push_back(laceAlpha(sun));
    }
    EXPECT_NEAR(static_cast<float>(blink.size()) * DT, 4.95f, 0.05f);
    // Holds the length in frames of each stretch of equal alpha. A stretch of 0.1 s is 6 frames,
    // or 7 when the timer needs one more.
    std::vector<int> runs{1};
    for (size_t i = 1; i < blink.size(); ++i) {
        EXPECT_TRUE(blink[i] == 0.5f || blink[i] == 0.1f) << blink[i];
        if (blink[i] == blink[i - 1]) {
            ++runs.back();
        } else {
            runs.push_back(1);
        }
    }
    // Every 0.1 s, give or take the frame the timer runs out on.
    EXPECT_GE(runs.size(), 45u);
    // The first and last stretches are cut short by where the sampling starts and stops, so their
    // lengths are not checked.
    for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_TRUE(runs[i] == 6 || runs[i] == 7);
    // Fading may touch the alpha alone: the last colour with the first alpha put back must equal
    // the first colour.
    engine::Color last = light->spLaceRenderer->color();
    EXPECT_EQ((engine::Color{last.r, last.g, last.b, start.a}), start);
}

// With flashing reduced the last seconds blink twice a second, between closer alphas.
TEST_F(SunLightTest, ReducedFlashingBlinksTheLaceSlowerAndSofter) {
    // The setting is saved before the sun is made, so it already holds when the light comes up.
    data.prefUtils().saveReduceFlash(1);
    Sun* sun = makeLitSun(GameDefine::LIGHT_FLARE);
    run(5.05f);
    std::vector<int> runs{0};
    // No alpha is negative, so -1 marks that there is no sample yet, and the first one counts
    // towards the first stretch.
    float last = -1;
    while (sun->isRotate()) {
        engine.frame(DT);
        if (!sun->isRotate()) break;
        float a = laceAlpha(sun);
        EXPECT_TRUE(a == 0.4f || a == 0.2f) << a;
        if (a == last || last < 0) {
            ++runs.back();
        } else {
            runs.push_back(1);
        }
        last = a;
    }
    EXPECT_GE(runs.size(), 19u);
    // Each alpha holds for a quarter of a second, which is 15 frames, or 16 when the timer runs
    // over.
    for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_TRUE(runs[i] == 15 || runs[i] == 16);
}

TEST_F(SunLightTest, ThreeWayFiresOnlyWhileTurningAndTheFlareAlways) {
    struct Case {
        std::string id;
        bool firesWhileStunned;
    };
    for (const Case& c :
         {Case{GameDefine::LIGHT_3WAY, false}, Case{GameDefine::LIGHT_FLARE, true}}) {
        Sun* sun = makeLitSun(c.id);
        run(1.0f);
        EXPECT_FALSE(newBullets().empty()) << c.id;
        sun->addDamage(2.0f);
        // Stays inside the 2 s stun, and the bullets from before it were marked as seen above, so
        // whatever is new here was fired by a stunned sun.
        run(1.5f);
        EXPECT_EQ(!newBullets().empty(), c.firesWhileStunned) << c.id;
        engine.destroy(sun->gameObject());
        // Gives bullets in flight time to end, and the call after it marks the rest as seen, so
        // the next light starts from nothing.
        run(3.0f);
        newBullets();
    }
}

// With the sun turned to 30 degrees the three bullets must fly at 10, 30 and 50, one along the
// beam and one 20 degrees to each side. Sixty frames are one second, which holds four volleys.
TEST_F(SunLightTest, ThreeWayVolleyFansAroundTheBeamEveryQuarterSecond) {
    Sun* sun = makeLitSun(GameDefine::LIGHT_3WAY);
    sun->transform().setRotation(30);
    run(2.0f);
    newBullets();
    int volleys = 0;
    std::vector<LightBullet*> volley;
    for (int i = 0; i < 60; ++i) {
        engine.frame(DT);
        auto fresh = newBullets();
        if (fresh.empty()) continue;
        EXPECT_EQ(fresh.size(), 3u);
        ++volleys;
        if (volley.empty()) volley = fresh;
    }
    EXPECT_EQ(volleys, 4);
    ASSERT_EQ(volley.size(), 3u);
    // The bullets are followed through Refs because they end during this test, and a plain pointer
    // could not tell that they had gone.
    std::vector<engine::Ref<engine::GameObject>> refs;
    for (LightBullet* b : volley) refs.push_back(b->gameObject()->ref());
    run(0.6f);
    std::multiset<int> angles;
    std::multiset<float> scales;
    for (auto& r : refs) {
        auto* b = r->getComponent<LightBullet>();
        angles.insert(static_cast<int>(std::lround(flightAngle(b))));
        scales.insert(std::round(b->transform().localScale().x * 10) / 10);
        EXPECT_EQ(b->sun.get(), sun);
    }
    EXPECT_EQ(angles, (std::multiset<int>{10, 30, 50}));
    run(1.1f);
    for (auto& r : refs) EXPECT_TRUE(!r || r->isDestroyed());
}

// The ring divides the circle into 16 steps of 22.5 degrees and leaves out step 0, the beam's own.
// With the sun at 10 degrees, step 1 flies at 32.5 and step 15 at 347.5.
TEST_F(SunLightTest, FlareRingIsFifteenBulletsLeavingOutTheBeam) {
    Sun* sun = makeLitSun(GameDefine::LIGHT_FLARE);
    sun->transform().setRotation(10);
    newBullets();
    std::vector<LightBullet*> ring;
    for (int i = 0; i < 40 && ring.empty(); ++i) {
        engine.frame(DT);
        ring = newBullets();
    }
    ASSERT_EQ(ring.size(), 15u);
    run(0.5f);
    std::set<int> angles;
    // Doubling keeps the half degrees as whole numbers, so 32.5 is stored as 65 and can be
    // compared exactly.
    for (LightBullet* b : ring) angles.insert(static_cast<int>(std::lround(flightAngle(b) * 2)));
    std::set<int> expected;
    for (int i = 1; i <= 15; ++i)
        expected.insert(static_cast<int>(std::lround((i * 22.5 + 10) * 2)) % 720);
    EXPECT_EQ(angles, expected);  // in half degrees; 10 (the beam's way) is not among them
}

// The 480 frames are 8 s of the light's 10. The 6 s after them cover its last 2 s, the switch back
// and the flight of the last bullets.
TEST_F(SunLightTest, FlareBulletsDoNotPileUp) {
    makeLitSun(GameDefine::LIGHT_FLARE);
    size_t most = 0;
    for (int i = 0; i < 480; ++i) {
        engine.frame(DT);
        most = std::max(most, bullets().size());
    }
    EXPECT_LE(most, 6u * SunLightFlare::RING_BULLETS);
    run(6.0f);  // ran out, back to the normal light
    EXPECT_TRUE(bullets().empty());
}

// The beam first grows in height, then in width, and closes the other way round: width first, then
// height. One cycle takes 5.2 s, so the sample at 7.8 s is 2.6 s into the second cycle and 10.4 s
// is its end.
TEST_F(SunLightTest, SignalBeamOpensAndClosesInAFiveSecondRhythm) {
    Sun* sun = makeLitSun(GameDefine::LIGHT_SIGNAL);
    auto* signal = dynamic_cast<SunLightSignal*>(sun->getCurrentSunLight());
    ASSERT_NE(signal, nullptr);
    // Start a cycle from closed, now.
    signal->seq->kill();
    signal->lightObject->transform().setLocalScale({0, 0, 0});
    signal->lightScaleAction();
    struct Sample {
        float at;
        Vec3 scale;
    };
    const Sample samples[] = {{0.5f, {0, 0, 0}}, {1.1f, {0, 2, 0}}, {2.6f, {2, 2, 0}},
                              {3.6f, {2, 2, 0}}, {5.1f, {0, 2, 0}}, {5.2f, {0, 0, 0}},
                              {7.8f, {2, 2, 0}}, {10.4f, {0, 0, 0}}};
    float now = 0;
    for (const Sample& s : samples) {
        // The samples hold times since the start, so just the difference to the one before is run.
        run(s.at - now);
        now = s.at;
        Vec3 got = signal->lightObject->transform().localScale();
        EXPECT_NEAR(got.x, s.scale.x, 0.02f) << s.at;
        EXPECT_NEAR(got.y, s.scale.y, 0.02f) << s.at;
    }
}

TEST_F(SunLightTest, SignalBeamTouchesNothingWhileClosed) {
    Sun* sun = makeLitSun(GameDefine::LIGHT_SIGNAL);
    auto* signal = dynamic_cast<SunLightSignal*>(sun->getCurrentSunLight());
    signal->seq->kill();
    signal->lightObject->transform().setLocalScale({0, 0, 0});
    signal->lightScaleAction();
    // Beams do no damage with the fight off, so without this the first check would hold whether
    // the beam was open or not.
    fightOn();
    Enemy* enemy = makeEnemy({0, -1, 0});
    enemy->maxHp = 100000;
    // At 0.9 s the beam has no width yet; 2 s later it is fully open.
    run(0.9f);
    EXPECT_EQ(enemy->hp, enemy->maxHp);
    run(2.0f);
    EXPECT_LT(enemy->hp, enemy->maxHp);
}

// The light may be switched off at any point of its rhythm. Six seconds are longer than a whole
// 5.2 s cycle, so the one under way has ended by then.
TEST_F(SunLightTest, LightOffEndsTheSignalRhythmAtTheEndOfItsCycle) {
    Sun* sun = makeLitSun(GameDefine::LIGHT_SIGNAL);
    auto* signal = dynamic_cast<SunLightSignal*>(sun->getCurrentSunLight());
    auto seq = tweens.sequence();
    sun->sunLightOff(*seq);
    run(6.0f);
    EXPECT_FALSE(signal->seq->isPlaying());
    EXPECT_EQ(signal->lightObject->transform().localScale().x, 0);
}

TEST_F(SunLightTest, BulletsOfAnOldLightHitWithTheLightTheSunCarriesNow) {
    Sun* sun = makeLitSun(GameDefine::LIGHT_FLARE);
    fightOn();
    // In the way of one bullet of every ring, clear of the normal beam.
    Enemy* enemy = makeEnemy({4.0f, 3.35f, 0}, 5, 0.5f);
    enemy->maxHp = 1000000;
    // Collects the different sizes of life loss seen after the given time. Life is followed during
    // the skipped part too, so an earlier loss is not counted into the first one that is kept.
    auto hitsFor = [&](float seconds, float from) {
        std::set<int> hits;
        int last = enemy->hp;
        for (int i = 1; i <= static_cast<int>(std::lround(seconds / DT)); ++i) {
            engine.frame(DT);
            if (last > enemy->hp && static_cast<float>(i) * DT > from)
                hits.insert(last - enemy->hp);
            last = enemy->hp;
        }
        return hits;
    };
    // A flare hit takes 5 and a normal one 2, so the number shows which light the damage was read
    // from.
    EXPECT_EQ(hitsFor(1.5f, 0), (std::set<int>{5}));
    selectLight(GameDefine::LIGHT_NORMAL);
    sun->changeLace();
    // The flare goes 1 s into the switch; its last rings are still on their way.
    EXPECT_EQ(hitsFor(2.2f, 1.05f), (std::set<int>{2}));
}

}  // namespace
