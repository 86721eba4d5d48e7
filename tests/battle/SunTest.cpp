/*
 * Checks the sun's own timeline: switching lights, being stunned, the set pieces that bring it in,
 * darken it or drop it, and what its beam does to enemies and the girl. Timed tests start an
 * action and measure the seconds until the sun turns again, mostly to within a frame or two. Set
 * pieces are added to a tween sequence, as a battle trigger would do, and then play out over the
 * frames that follow. Several tests overlap two of these actions, because a stun, a switch and a
 * set piece all decide whether the sun may turn.
 */
#include <gtest/gtest.h>

#include "battle/SunGirlFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

using engine::Vec3;
using sungirl_test::SunGirlFixture;

namespace {

struct SunTest : SunGirlFixture {
    // A set-piece sequence as a trigger would build it.
    void playSetPiece(const std::function<void(engine::tween::Sequence&)>& build) {
        // The local handle goes when this returns, and the tests rely on the sequence playing on
        // in later frames. What a set piece does while it is being added has already happened by
        // then, before a frame has run.
        auto seq = tweens.sequence();
        build(*seq);
    }
    static const std::string& face(Sun* sun) { return sun->spriteRendererFace->sprite(); }
};

// The first switch has no old light to put away; the second has one, and also finds the sun turned
// to 40 degrees. Both rotations must be back at 0 when it ends.
TEST_F(SunTest, LightSwitchTakesOnePointSevenSecondsFirstAndTwoPointTwoAfter) {
    Sun* sun = makeSun();
    ASSERT_NE(sun, nullptr);
    sun->changeLace();
    EXPECT_FALSE(sun->isRotate());
    EXPECT_NEAR(runUntil([&] { return sun->isRotate(); }), 1.7f, DT);

    sun->transform().setRotation(40);
    selectLight(GameDefine::LIGHT_CROSS);
    sun->changeLace();
    EXPECT_NEAR(runUntil([&] { return sun->isRotate(); }), 2.2f, DT);

    SunLight* light = sun->getCurrentSunLight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->attack, 1);
    EXPECT_EQ(light->time, 60);
    EXPECT_FLOAT_EQ(light->speed, 1);
    EXPECT_EQ(sun->transform().rotation(), 0);
    EXPECT_EQ(light->transform().rotation(), 0);
    EXPECT_EQ(light->lightObject->transform().localScale(), (Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(light->laceObject->transform().localScale(), (Vec3{1.2f, 1.2f, 1}));
    // The old light's object must be gone, not merely hidden, with one new light in its place.
    EXPECT_EQ(countLive("SunLightNormal"), 0);
    EXPECT_EQ(countLive("SunLightCross"), 1);
    auto lines = tracedAs("sun_light");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["id"], "LightNormal");
    EXPECT_EQ(lines[1]["id"], "LightCross");
}

// Each light is switched to three times, and its counter must rise by exactly three. The normal
// light has no counter, so nothing in its result may change.
TEST_F(SunTest, EverySwitchToABoughtLightIsCountedAndTheNormalLightIsNot) {
    struct Case {
        std::string id;
        int GamePlayResult::*counter;
    };
    const Case cases[] = {{GameDefine::LIGHT_CROSS, &GamePlayResult::lightCrossNum},
                          {GameDefine::LIGHT_3WAY, &GamePlayResult::light3wayNum},
                          {GameDefine::LIGHT_SIGNAL, &GamePlayResult::lightAccNum},
                          {GameDefine::LIGHT_FLARE, &GamePlayResult::lightFlareNum},
                          {GameDefine::LIGHT_NORMAL, nullptr}};
    Sun* sun = makeSun();
    for (const Case& c : cases) {
        // Taken as a copy, since the live result goes on changing during the switches.
        GamePlayResult before = *data.trophyUtils().gamePlayResult;
        for (int i = 0; i < 3; ++i) {
            selectLight(c.id);
            sun->changeLace();
            runUntil([&] { return sun->isRotate(); });
        }
        GamePlayResult after = *data.trophyUtils().gamePlayResult;
        if (c.counter) {
            EXPECT_EQ(after.*c.counter - before.*c.counter, 3) << c.id;
            // With the one expected change taken back, the saved text of the whole result must
            // match, so a change to some other counter shows up too.
            after.*c.counter = before.*c.counter;
        }
        EXPECT_EQ(TrophyUtils::toSaveString(after), TrophyUtils::toSaveString(before)) << c.id;
    }
}

// The second request comes 0.6 s into the first switch. The full 2.2 s count from that request,
// not the 1.6 s that were left, and neither the old light nor the half-finished one may stay
// behind.
TEST_F(SunTest, SwitchAskedDuringASwitchLeavesOneLight) {
    Sun* sun = makeLitSun();
    selectLight(GameDefine::LIGHT_CROSS);
    sun->changeLace();
    run(0.6f);
    selectLight(GameDefine::LIGHT_3WAY);
    sun->changeLace();
    EXPECT_NEAR(runUntil([&] { return sun->isRotate(); }), 2.2f, DT);
    run(0.1f);
    EXPECT_EQ(countLive("SunLightNormal") + countLive("SunLightCross") + countLive("SunLight3way"),
              1);
    EXPECT_EQ(sun->getCurrentSunLight()->gameObject()->name(), "SunLight3way");
}

// The number of shakes is the stun time divided by 0.2 s, rounded down: 0.5 s gives 2, 2 s gives
// 10, and 0.19 s is too short for one.
TEST_F(SunTest, StunShakesOnceForEveryFifthOfASecondThenLandsHome) {
    struct Case {
        float seconds;
        int shakes;
    };
    for (Case c : {Case{0.5f, 2}, Case{2.0f, 10}, Case{0.19f, 0}}) {
        Sun* sun = makeLitSun();
        sun->transform().setPosition({1, 3, 0});  // knocked off its place
        sun->addDamage(c.seconds);
        EXPECT_FALSE(sun->isRotate());
        EXPECT_EQ(face(sun), sun->spriteFaceDamage);

        int shakes = 0;
        bool up = false;
        float recovered = -1;
        for (int i = 1; i <= 180; ++i) {
            engine.frame(DT);
            Vec3 p = sun->transform().position();
            // Shaking moves the sun up from y 3 while x stays exactly 1, so the way home, which
            // changes x, is not counted. A shake counts on the frame it first rises above 3.45,
            // and the up flag keeps the following frames from counting it again.
            if (p.x == 1 && !up && p.y > 3.45f) ++shakes;
            up = p.x == 1 && p.y > 3.45f;
            // Keeps the first frame on which the sun turns again. The loop runs 3 s, longer than
            // the longest stun.
            if (recovered < 0 && sun->isRotate()) recovered = static_cast<float>(i) * DT;
        }
        EXPECT_EQ(shakes, c.shakes) << c.seconds;
        EXPECT_NEAR(recovered, c.seconds, 2 * DT) << c.seconds;
        EXPECT_EQ(sun->transform().position(), GameDefine::SUN_POSITION) << c.seconds;
        EXPECT_EQ(face(sun), sun->spriteFaceNormal);
        engine.destroy(sun->gameObject());
        frames(1);
    }
    auto stuns = tracedAs("sun_stun");
    ASSERT_EQ(stuns.size(), 3u);
    EXPECT_FLOAT_EQ(stuns[1]["seconds"].get<float>(), 2.0f);
}

// This sun was never given a light, yet the end of the stun alone sets it turning. Code that needs
// the sun to stay still has to allow for that.
TEST_F(SunTest, RecoveryLetsTheSunTurnEvenIfItCouldNotBefore) {
    Sun* sun = makeSun();
    ASSERT_FALSE(sun->isRotate());
    sun->addDamage(0.5f);
    run(0.6f);
    EXPECT_TRUE(sun->isRotate());
}

// The stun ends after 0.5 s and lets the sun turn while the switch is still under way. The switch
// takes about 2.2 s and was asked to end without turning, so at 2.3 s the sun must stand still
// again.
TEST_F(SunTest, AStunEndingInsideASwitchIsOverruledByTheSwitchsEnd) {
    Sun* sun = makeLitSun();
    playSetPiece([&](engine::tween::Sequence& s) { sun->sunLightOnAndNoRotate(s); });
    frames(1);  // the set-piece's callback starts the switch
    sun->addDamage(0.5f);
    run(0.6f);
    EXPECT_TRUE(sun->isRotate());
    run(1.7f);
    EXPECT_FALSE(sun->isRotate());
    EXPECT_FALSE(sun->isChangingLace());
}

// The request finds the sun already unable to turn, so the light keeps its size and its update
// flag, and just the rotation goes back to 0. At 1.5 s the 3 s stun still holds; 2 s later it is
// over and the time limit counts on.
TEST_F(SunTest, LightOffDuringAStunOnlyTurnsTheSunBack) {
    Sun* sun = makeLitSun(GameDefine::LIGHT_CROSS);
    sun->transform().setRotation(50);
    SunLight* light = sun->getCurrentSunLight();
    run(1.0f);
    float used = light->ctLimit.cnt;
    sun->addDamage(3.0f);
    playSetPiece([&](engine::tween::Sequence& s) { sun->sunLightOff(s); });
    run(1.5f);
    EXPECT_EQ(sun->transform().rotation(), 0);
    EXPECT_TRUE(light->updateFlg);
    EXPECT_EQ(light->lightObject->transform().localScale(), (Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(light->ctLimit.cnt, used);  // paused while the sun cannot turn
    run(2.0f);
    EXPECT_TRUE(sun->isRotate());
    EXPECT_GT(light->ctLimit.cnt, used);
}

TEST_F(SunTest, LightOffStopsTheLightAndPutsItAway) {
    Sun* sun = makeLitSun(GameDefine::LIGHT_CROSS);
    playSetPiece([&](engine::tween::Sequence& s) { sun->sunLightOff(s); });
    // No frame has run yet: turning and the light's updates stop while the set piece is being
    // added, and the shrinking follows over the next two seconds.
    EXPECT_FALSE(sun->isRotate());
    SunLight* light = sun->getCurrentSunLight();
    EXPECT_FALSE(light->updateFlg);
    run(2.1f);
    EXPECT_EQ(light->lightObject->transform().localScale(), (Vec3{0, 0, 1}));
    EXPECT_EQ(light->laceObject->transform().localScale(), (Vec3{0, 0, 1}));

    // The same light comes back by a full switch of 2.2 s. The extra frame of tolerance leaves
    // room for the sequence to start it.
    playSetPiece([&](engine::tween::Sequence& s) { sun->sunLightOn(s); });
    EXPECT_NEAR(runUntil([&] { return sun->isRotate(); }), 2.2f, 2 * DT);
    EXPECT_TRUE(sun->getCurrentSunLight()->updateFlg);
}

TEST_F(SunTest, OpeningDropsFromAboveAndLightsUp) {
    Sun* sun = makeSun();
    sun->transform().setPosition({0, 10, 0});
    playSetPiece([&](engine::tween::Sequence& s) { sun->sunOpeningAppear(s); });
    // The sun is put at its starting height at once, so it is not seen at the old place for a
    // frame. It then waits there for at least 0.9 s before it drops.
    EXPECT_EQ(sun->transform().position(), (Vec3{0, 15, 0}));
    run(0.9f);
    EXPECT_EQ(sun->transform().position(), (Vec3{0, 15, 0}));
    run(1.2f);
    EXPECT_EQ(sun->transform().position(), GameDefine::SUN_POSITION);
    EXPECT_EQ(sun->getCurrentSunLight(), nullptr);
    // The switch starts 2.5 s into the set piece and, being the first, takes 1.7 s. The 2.1 s
    // already run are added to the measured rest, which makes 4.2 s in all.
    EXPECT_NEAR(runUntil([&] { return sun->isRotate(); }) + 2.1f, 2.5f + 1.7f, 2 * DT);
    EXPECT_NE(sun->getCurrentSunLight(), nullptr);
}

TEST_F(SunTest, AppearDropsInWithoutTouchingTheLight) {
    Sun* sun = makeSun();
    sun->transform().setPosition({0, 10, 0});
    playSetPiece([&](engine::tween::Sequence& s) { sun->sunAppear(s); });
    // The opening would have its light on after 4.2 s, so by 4.5 s a light started here would
    // show.
    run(4.5f);
    EXPECT_EQ(sun->transform().position(), GameDefine::SUN_POSITION);
    EXPECT_EQ(sun->getCurrentSunLight(), nullptr);
    EXPECT_FALSE(sun->isRotate());
}

// The light goes out with the turn back, so the ending never rests on the beam burning her.
TEST_F(SunTest, GameOverFallPutsTheLightOutAndPausesASwitch) {
    Sun* sun = makeLitSun();
    sun->transform().setRotation(30);
    selectLight(GameDefine::LIGHT_CROSS);
    sun->changeLace();
    // Stops early in the switch, while the normal light is still the sun's current one. Once
    // paused, the switch never gets to the cross light, which is why the last checks find the
    // normal one, put out.
    run(0.2f);
    playSetPiece([&](engine::tween::Sequence& s) { sun->sunGameOverDown(s); });
    EXPECT_FALSE(sun->isRotate());
    EXPECT_TRUE(sun->seqChangeLace->isPaused());
    run(0.6f);
    EXPECT_EQ(face(sun), sun->spriteFaceGameover);
    EXPECT_EQ(sun->transform().rotation(), 0);
    run(3.5f);
    EXPECT_EQ(sun->transform().position(), (Vec3{0, -15, 0}));
    SunLight* light = sun->getCurrentSunLight();
    EXPECT_FALSE(light->updateFlg);
    EXPECT_EQ(light->gameObject()->name(), "SunLightNormal");
    ASSERT_NE(light->lightObject, nullptr);
    EXPECT_FLOAT_EQ(light->lightObject->transform().localScale().x, 0);
}

// The beam: damage is set on each contact report, never summed.

struct BeamCase {
    const char* what;
    // The beam falls straight down from the sun at x 0, so x decides whether the enemy is in it
    // and y whether it is inside the window where light hurts.
    Vec3 at;
    bool fight;
    bool hurt;
};

TEST_F(SunTest, BeamHurtsEnemiesInsideTheWindowOnlyWhileTheFightIsOn) {
    const BeamCase cases[] = {{"in the beam", {0, -1, 0}, true, true},
                              {"fight off", {0, -1, 0}, false, false},
                              {"below the window", {0, -5.5f, 0}, true, false},
                              {"beside the beam", {3, -1, 0}, true, false}};
    Sun* sun = makeLitSun();
    for (const BeamCase& c : cases) {
        fightOn(c.fight);
        // A fresh enemy for each case, destroyed at the end, so that damage from one case cannot
        // reach the next.
        Enemy* enemy = makeEnemy(c.at);
        enemy->maxHp = 1000;
        run(0.2f);  // past its start-up delay
        int before = enemy->hp;
        // Contact is reported on several physics steps, but the enemy must lose one attack and not
        // several. Its life is read just before, and 1000 points keep it alive through the run-up.
        engine.frame(0.1f);  // five physics steps in one frame
        EXPECT_EQ(before - enemy->hp, c.hurt ? sun->getCurrentSunLight()->attack : 0) << c.what;
        engine.destroy(enemy->gameObject());
        frames(1);
    }
}

// With one point of life the first hit kills. The enemy tag must go with it, so that checks by tag
// pass over the body.
TEST_F(SunTest, ADeadEnemyStopsCountingAsAnEnemy) {
    makeLitSun();
    fightOn();
    Enemy* enemy = makeEnemy({0, -1, 0});
    enemy->maxHp = 1;
    run(0.3f);
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(enemy->gameObject()->tag(), GameDefine::TAG_NONE);
}

TEST_F(SunTest, TheLightSparesTheGirlUnderHerUmbrellaAndDuringASwitch) {
    Sun* sun = makeLitSun();
    Girl* girl = makeGirl();
    fightOn();
    run(1.0f);
    EXPECT_GE(girl->hp, girl->maxHp);  // under the umbrella

    // A creature that holds her down without ever binding her.
    Enemy* holder = makeEnemy({1.0f, -2.5f, 0}, 999, 0.35f);
    // The holder needs enough life to outlast the light, or she would be free again before the
    // checks.
    holder->maxHp = 1000000;
    run(0.5f);
    ASSERT_EQ(girl->girlState, Girl::GirlState::Normal);
    EXPECT_LT(girl->hp, girl->maxHp);

    selectLight(GameDefine::LIGHT_CROSS);
    sun->changeLace();
    int during = girl->hp;
    // Ends just inside the 2.2 s switch, during which she must lose nothing; the next half second
    // goes past its end, and the new light burns her again.
    run(2.1f);
    EXPECT_EQ(girl->hp, during);
    run(0.5f);
    EXPECT_LT(girl->hp, during);
}

}  // namespace
