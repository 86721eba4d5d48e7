/*
 * Tests the Moon's fight: the eye pictures and the guard that goes with them, the choice of action
 * by life and draw, and the speed, throws, break and death. Most tests take a started Moon from
 * moon(), script the draws, start an action with nextAction() and play frames while reading the
 * trace and the lists in battle. All Moons and their tweens share one world, so the loops kill the
 * tweens between rounds, and destroy the Moon too where frames are played.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EnemyWorld.h"
#include "enemies/EnemyMeteor.h"
#include "enemies/EnemyMoon.h"

using namespace enemytest;
using Id = EventEnemy::EnemyId;

namespace {

class EnemyMoonTest : public EnemyWorld {
  protected:
    // Joins the names of all the eyes that are showing, so a test expecting one name also fails if
    // two eyes show at once or none does.
    std::string shownEye(EnemyMoon* m) const {
        std::string out;
        for (auto* eye : {m->spEyeOpen, m->spEyeClose, m->spEyeOpenBoy}) {
            if (eye && eye->activeSelf()) out += eye->name();
        }
        return out;
    }
    // A started Moon in the middle with hp of 100 life, so hp is its life in percent.
    EnemyMoon* moon(int hp) {
        auto* m = make<EnemyMoon>("EnemyMoon", {0, 0, 0});
        frames(1);
        m->maxHp = 100;
        m->hp = hp;
        return m;
    }
    // The Moon's traced actions, in order.
    std::vector<std::string> actions(const EnemyMoon* m) const {
        std::vector<std::string> out;
        for (const auto& l : lines("enemy_action")) {
            if (l["uid"] == m->uid) out.push_back(l["action"]);
        }
        return out;
    }
    // Runs a fresh move() and returns the action it traced.
    std::string nextAction(EnemyMoon* m) {
        // A sequence still running from before would go on moving the Moon beside the new one.
        if (m->seqMove) m->seqMove->kill();
        m->move();
        auto all = actions(m);
        return all.empty() ? "" : all.back();
    }
    // Counts throws by anyone since battle.created was last cleared, not those of one Moon.
    int madeOf(Id id) const {
        int n = 0;
        for (Id c : battle.created) n += c == id ? 1 : 0;
        return n;
    }
    // Plays frames until the Moon traces its next action; how many there were.
    int framesUntilNextAction(const EnemyMoon* m, int limit = 3000) {
        // The limit of 3000 frames, 50 s, keeps a Moon that starts no further action from hanging
        // the test; the limit itself is returned then.
        const size_t before = actions(m).size();
        int n = 0;
        while (actions(m).size() == before && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
};

}  // namespace

// No frame is run, so the closed eye and the guard must be in place as soon as the Moon has been
// made.
TEST_F(EnemyMoonTest, WakesWithItsEyeClosedAndGuarded) {
    auto* moon = make<EnemyMoon>("EnemyMoon", {0, 0, 0});
    ASSERT_NE(moon->spEyeOpen, nullptr);
    ASSERT_NE(moon->spEyeClose, nullptr);
    ASSERT_NE(moon->spEyeOpenBoy, nullptr);
    EXPECT_EQ(shownEye(moon), "SpEyeClose");
    EXPECT_TRUE(moon->guardFlag);
    EXPECT_FALSE(moon->isApplyDamage());
}

// Only SpEyeOpen drops the guard; the closed eye and the boy's eye raise it. An unknown name such
// as "Wink" hides all three eyes and leaves the guard as it was, which is why it is tried with
// both values.
TEST_F(EnemyMoonTest, EyePicturesSetTheGuard) {
    struct Case {
        const char* name;
        bool guardBefore;
        const char* shown;
        bool guard;
    };
    for (Case c : {Case{"SpEyeOpen", true, "SpEyeOpen", false},
                   Case{"SpEyeClose", false, "SpEyeClose", true},
                   Case{"SpEyeOpenBoy", false, "SpEyeOpenBoy", true}, Case{"Wink", true, "", true},
                   Case{"Wink", false, "", false}}) {
        auto* moon = make<EnemyMoon>("EnemyMoon", {0, 0, 0});
        moon->guardFlag = c.guardBefore;
        moon->changeImage(c.name);
        EXPECT_EQ(shownEye(moon), c.shown) << c.name;
        EXPECT_EQ(moon->guardFlag, c.guard) << c.name;
    }
}

TEST_F(EnemyMoonTest, EyeStepsRunInTheTriggersSequenceAndClosingStopsTheSparks) {
    auto* moon = make<EnemyMoon>("EnemyMoon", {0, 0, 0});
    frames(1);
    auto seq = tweens.sequence();
    // The eye opens at 0.5 s, changes to the boy's at 1 s and closes at 1.5 s. The checks fall a
    // little over 0.1 s after each of these steps.
    seq->appendInterval(0.5f);
    moon->changeSpEyeOpen(*seq);
    seq->appendInterval(0.5f);
    moon->changeSpEyeOpenBoy(*seq);
    seq->appendInterval(0.5f);
    moon->changeSpEyeClose(*seq);
    frames(1);
    EXPECT_TRUE(moon->guardFlag);  // nothing until the step comes
    seconds(0.6f);
    EXPECT_FALSE(moon->guardFlag);
    moon->damageAction();
    EXPECT_TRUE(moon->damageParticle->isEmitting());
    seconds(0.5f);
    EXPECT_EQ(shownEye(moon), "SpEyeOpenBoy");
    EXPECT_TRUE(moon->guardFlag);
    seconds(0.5f);
    EXPECT_EQ(shownEye(moon), "SpEyeClose");
    EXPECT_FALSE(moon->damageParticle->isEmitting());
}

TEST_F(EnemyMoonTest, AnEyeStepForAMoonThatIsGoneDoesNothing) {
    auto* moon = make<EnemyMoon>("EnemyMoon", {0, 0, 0});
    // This sequence belongs to the test and not to the Moon, so it plays on after the Moon is
    // destroyed and its step at 0.2 s finds no Moon to change.
    auto seq = tweens.sequence();
    seq->appendInterval(0.2f);
    moon->changeSpEyeOpen(*seq);
    e.destroy(moon->gameObject());
    seconds(0.5f);
    EXPECT_TRUE(seq->isComplete());
}

TEST_F(EnemyMoonTest, ItsBreakSinksItBelowTheScreen) {
    auto* moon = make<EnemyMoon>("EnemyMoon", {2, 1, 0});
    // The Moon wakes guarded, so the eye has to be open before the hit can land; the 6 frames then
    // take it past the first tenth of a second.
    moon->changeImage("SpEyeOpen");
    frames(6);
    moon->breakDamage = 10;
    // Damage equal to breakDamage is enough for the break.
    moon->addDamage(10);
    frames(1);
    seconds(0.55f);
    EXPECT_LT(moon->transform().position().y,
              0.5f);  // sinking, not knocked sideways
    EXPECT_NEAR(moon->transform().position().x, 2, 1e-3);
}

// From 85 up the action is "normal". From 55 to 84 the draws 0, 1 and 2 give star_arc, rolling and
// shooting_star. From 25 to 54 a first draw other than 0 gives sleep, while 0 leads to a second
// draw: 0 for shooting_star, 1 for okukara_star. Below 25 only the meteors are left.
TEST_F(EnemyMoonTest, BandsByLifeWithTheirEdges) {
    struct Case {
        int hp;
        std::deque<int> script;
        const char* action;
    };
    const Case cases[] = {
        {100, {}, "normal"},
        {85, {}, "normal"},
        {84, {0}, "star_arc"},
        {55, {1}, "rolling"},
        {55, {2}, "shooting_star"},
        {54, {1}, "sleep"},
        {25, {3}, "sleep"},
        {25, {0, 1}, "okukara_star"},
        {25, {0, 0}, "shooting_star"},
        {24, {}, "meteor"},
        {0, {}, "meteor"},
    };
    for (const Case& c : cases) {
        EnemyMoon* m = moon(c.hp);
        random.script = c.script;
        EXPECT_EQ(nextAction(m), c.action) << c.hp;
        // The Moons of earlier cases stay in the world, so their tweens are stopped here.
        tweens.killAll();
    }
}

TEST_F(EnemyMoonTest, NoSleepAttackTwiceInARowAndTheNextChoiceClearsTheFlag) {
    EnemyMoon* m = moon(40);
    random.script = {1};
    EXPECT_EQ(nextAction(m), "sleep");
    EXPECT_TRUE(m->sleepFlg);
    // The draw would pick the sleep attack again; the flag turns it into stars instead.
    random.script = {1, 2};
    // The 1 would mean sleep, but sleepFlg passes it over and the second draw decides: 2 gives
    // okukara_star, as any draw but 0 does. That choice clears the flag, so the next 2 gives sleep
    // again.
    EXPECT_EQ(nextAction(m), "okukara_star");
    EXPECT_FALSE(m->sleepFlg);
    random.script = {2};
    EXPECT_EQ(nextAction(m), "sleep");
    // A zero draw takes the stars and clears the flag too.
    random.script = {0, 0};
    EXPECT_EQ(nextAction(m), "shooting_star");
    EXPECT_FALSE(m->sleepFlg);
}

// Through every action of the fight the guard follows the eye frame by frame.
TEST_F(EnemyMoonTest, GuardedExactlyWhileTheClosedOrTheBoysEyeShows) {
    // One life value for each of the four bands, played for 25 s each.
    for (int hp : {100, 70, 40, 20}) {
        EnemyMoon* m = moon(hp);
        nextAction(m);
        for (int i = 0; i < 60 * 25; ++i) {
            frames(1);
            const bool open = m->spEyeOpen->activeSelf();
            const bool shut = m->spEyeClose->activeSelf() || m->spEyeOpenBoy->activeSelf();
            // The open eye and the shut ones have to swap in the same frame: a frame with both or
            // with neither fails, and so does a guard that changes a frame early or late.
            ASSERT_NE(open, shut) << "one eye at a time, hp " << hp << " frame " << i;
            ASSERT_EQ(m->guardFlag, shut) << "hp " << hp << " frame " << i;
        }
        e.destroy(m->gameObject());
        tweens.killAll();
        frames(1);
    }
}

// Hard mode or life below 70 percent is enough for the faster speed, and exactly 70 is still slow.
// The stars gain less than the sweeps: 1.3 against 1.5. All the life values lie in the band from
// 55 to 84, so the first draw alone picks the action.
TEST_F(EnemyMoonTest, SweepsSpeedUpInHardModeAndBelowSeventyPercent) {
    struct Case {
        int hp;
        bool hard;
        int draw;
        const char* action;
        float speed;
    };
    const Case cases[] = {
        {80, false, 0, "star_arc", 1},        {80, true, 0, "star_arc", 1.5f},
        {70, false, 0, "star_arc", 1},        {69, false, 0, "star_arc", 1.5f},
        {80, false, 1, "rolling", 1},         {80, true, 1, "rolling", 1.5f},
        {69, false, 1, "rolling", 1.5f},      {80, false, 2, "shooting_star", 1},
        {80, true, 2, "shooting_star", 1.3f}, {69, false, 2, "shooting_star", 1.3f},
    };
    for (const Case& c : cases) {
        data.gameManager().modeHard = c.hard;
        EnemyMoon* m = moon(c.hp);
        random.script = {c.draw};
        ASSERT_EQ(nextAction(m), c.action);
        EXPECT_FLOAT_EQ(m->seqMove->timeScale(), c.speed) << c.action << " hp " << c.hp;
        tweens.killAll();
    }
}

TEST_F(EnemyMoonTest, ShootingStarsThrowFiveOrTenInHardMode) {
    for (bool hard : {false, true}) {
        data.gameManager().modeHard = hard;
        battle.created.clear();
        EnemyMoon* m = moon(80);
        random.script = {2, 1};
        ASSERT_EQ(nextAction(m), "shooting_star");
        // Plays the action through to the next choice, so the last star has been thrown before
        // they are counted.
        framesUntilNextAction(m);
        EXPECT_EQ(madeOf(Id::Star), hard ? 10 : 5) << "hard " << hard;
        e.destroy(m->gameObject());
        tweens.killAll();
        frames(1);
    }
}

// The first sweep ends with its star: 1 s up from below, then one sweep.
TEST_F(EnemyMoonTest, SleepSweepsTakeOnePointOneFiveOrOnePointOhFiveInHardMode) {
    for (bool hard : {false, true}) {
        data.gameManager().modeHard = hard;
        battle.created.clear();
        EnemyMoon* m = moon(40);
        random.script = {1};
        ASSERT_EQ(nextAction(m), "sleep");
        int n = 0;
        while (madeOf(Id::Star) == 0 && n < 600) {
            frames(1);
            ++n;
        }
        // In normal mode 1 s of rising plus a sweep of 1.15 s makes 2.15 s; hard mode sweeps in
        // 1.05 s. The star is only noticed at the end of a frame, so the time may be off by one
        // frame, plus a little for rounding.
        EXPECT_NEAR(n * DT, hard ? 2.05f : 2.15f, DT + 1e-4f) << "hard " << hard;
        EXPECT_NEAR(m->transform().position().x, 8, 1e-3);
        e.destroy(m->gameObject());
        tweens.killAll();
        frames(1);
    }
}

TEST_F(EnemyMoonTest, TheSleepRingLullsTheSunAndForcesDamageOnTheGirl) {
    for (bool hard : {false, true}) {
        data.gameManager().modeHard = hard;
        battle.sunDamage.clear();
        battle.forcedDamage.clear();
        EnemyMoon* m = moon(40);
        random.script = {1};
        ASSERT_EQ(nextAction(m), "sleep");
        // The rings are objects of their own in the world, not children counted on the Moon, so
        // they are found by name.
        auto rings = [this] {
            int n = 0;
            for (const auto& o : e.objects()) n += o->name() == "MoonSleepRing" ? 1 : 0;
            return n;
        };
        // Stops in the frame in which the sun is hit, or after 20 s. The girl's forced damage must
        // already be there, so both come in the same frame.
        for (int i = 0; i < 60 * 20 && battle.sunDamage.empty(); ++i) frames(1);
        ASSERT_EQ(battle.sunDamage.size(), 1u);
        EXPECT_FLOAT_EQ(battle.sunDamage[0], hard ? 4.0f : 3.0f);
        ASSERT_EQ(battle.forcedDamage.size(), 1u);
        EXPECT_EQ(battle.forcedDamage[0], hard ? 29 : 15);
        EXPECT_EQ(rings(), 3);  // all three are out, the last one just starting
        // The rings have to disappear by themselves within the second, before the Moon is
        // destroyed.
        seconds(1);
        EXPECT_EQ(rings(), 0);
        e.destroy(m->gameObject());
        tweens.killAll();
        frames(1);
    }
}

TEST_F(EnemyMoonTest, MeteorRainGoesOnVolleyAfterVolleyOnFreshSequences) {
    EnemyMoon* m = moon(20);
    ASSERT_EQ(nextAction(m), "meteor");
    auto first = m->seqMove;
    // In: 1 s; a volley: six hops of 0.3 s and 10 s of waits.
    seconds(1 + 11.8f + 0.5f);
    EXPECT_NE(m->seqMove, first);
    EXPECT_EQ(madeOf(Id::Meteor), 6 + 1);
    EXPECT_EQ(madeOf(Id::Star), 4);
    // The next volley takes a new sequence without tracing a new action, so a single "meteor" line
    // stands for the whole rain.
    EXPECT_EQ(actions(m), std::vector<std::string>{"meteor"});
    // Two of each volley's meteors come at where the girl stands.
    int atGirl = 0;
    for (const auto& o : e.objects()) {
        auto* met = o->getComponent<EnemyMeteor>();
        if (!met) continue;
        const engine::Vec3 at = data.gameSettings().GIRL_POSITION;
        if (std::abs(met->dest.x - at.x) < 1e-4f && std::abs(met->dest.y - at.y) < 1e-4f) ++atGirl;
    }
    // A lower bound, because the first meteor of the second volley is among those looked at as
    // well.
    EXPECT_GE(atGirl, 2);
}

TEST_F(EnemyMoonTest, ABreakDuringTheRainStartsItAgainFromItsFirstStep) {
    EnemyMoon* m = moon(20);
    ASSERT_EQ(nextAction(m), "meteor");
    seconds(3);
    m->changeImage("SpEyeOpen");
    // With a limit of 1 the smallest hit breaks the Moon and leaves 19 life. That is still below
    // 25, so the next choice has to be the meteors again.
    m->breakDamage = 1;
    m->addDamage(1);
    frames(1);
    ASSERT_EQ(m->enemyState, Enemy::EnemyState::Cancel);
    framesUntilNextAction(m);
    EXPECT_EQ(actions(m), (std::vector<std::string>{"meteor", "meteor"}));
    // A start from the first step puts the Moon back below the screen, at y = -10, instead of
    // going on from where the break left it.
    EXPECT_NEAR(m->transform().position().y, -10, 0.1f);
}

// A meteor on its ten-second way to her would otherwise outlive the beaten Moon, and the fight
// only ends once the field is clear.
TEST_F(EnemyMoonTest, ItsStarsAndMeteorsFallWithItAndOthersStay) {
    EnemyMoon* m = moon(20);
    // A star that the Moon did not throw. It has to outlive the Moon, which shows that the fall
    // takes only the Moon's own throws along.
    Enemy* other = make("EnemyStar", {5, 3, 0});
    ASSERT_EQ(nextAction(m), "meteor");
    seconds(5);  // in (1 s), three meteors 1.3 s apart, then the star fan at 4.9 s
    ASSERT_EQ(madeOf(Id::Meteor), 3);
    ASSERT_EQ(madeOf(Id::Star), 4);
    m->changeImage("SpEyeOpen");
    m->addDamage(m->hp);
    frames(2);
    ASSERT_TRUE(m->isDead());
    int thrown = 0;
    for (const auto& o : e.objects()) {
        auto* en = o->getComponent<Enemy>();
        if (!en || en == m || en == other) continue;
        ++thrown;
        EXPECT_TRUE(en->isDead()) << en->kindName();
    }
    // The 3 meteors and 4 stars counted above.
    EXPECT_EQ(thrown, 7);
    EXPECT_FALSE(other->isDead());
    // The volley throws nothing more while the Moon falls.
    seconds(3);
    // A full volley has six meteors, so three were still to come when the Moon was beaten.
    EXPECT_EQ(madeOf(Id::Meteor), 3);
}
