/*
 * Drives enemies through the damage rules. addDamage leaves a value pending, a later frame applies
 * it, and the result is read back from hp, enemyState, the counters in battle and the trace lines.
 * Tests that need a hit to land first run 6 frames, because damage is ignored while an enemy
 * starts up. The rest call the rule methods directly: the window and guard checks, the percent
 * check, the hard mode factors, the life bar and the creation trace.
 */
#include <gtest/gtest.h>

#include <climits>

#include "EnemyWorld.h"
#include "enemies/EnemyLifeBar.h"

using namespace enemytest;

namespace {

class EnemyDamageTest : public EnemyWorld {
  protected:
    // A pumpkin stands still, so only the damage rules act on it.
    Enemy* target(int maxHp = 100, int breakDamage = -1) {
        // fullCare comes after maxHp is set, since it fills hp from that maximum. Otherwise
        // target(5) would not start with 5 life and the drop test's hit of 5 would not kill it.
        Enemy* en = make("EnemyCabocha", {0, 0, 0});
        en->maxHp = maxHp;
        en->breakDamage = breakDamage;
        en->fullCare();
        return en;
    }
};

}  // namespace

TEST_F(EnemyDamageTest, NothingLandsInTheFirstTenthThenOnlyTheLastPendingValue) {
    Enemy* en = target();
    for (int i = 0; i < 5; ++i) {  // 5/60 s: still starting up
        en->addDamage(10 + i);
        frames(1);
        EXPECT_EQ(en->hp, 100) << "frame " << i;
    }
    // The five frames above end at 5/60 s, just under a tenth. The next two reach 7/60 s, so the
    // start-up is over even if rounding puts the sixth frame on either side of it. Only the 4
    // lands: 100 - 4 = 96, with nothing left over from the 9 or from the hits of the loop.
    en->addDamage(9);
    en->addDamage(4);  // replaces, does not add
    frames(2);
    EXPECT_EQ(en->hp, 96);
    en->addDamage(30);
    en->addDamage(20);
    en->addDamage(6);
    frames(1);
    EXPECT_EQ(en->hp, 90);
    frames(3);  // nothing pending: nothing applied
    EXPECT_EQ(en->hp, 90);
    EXPECT_EQ(battle.hitSounds, 2);  // one per hit that landed
    ASSERT_EQ(lines("enemy_hp").size(), 2u);
    EXPECT_EQ(lines("enemy_hp").back()["hp"], 90);
}

// The hit of 25 passes the break limit of 5 and also takes 10 life to -15, which is stored as 0.
// Only "Dead" may be traced for it; a "Cancel" line would mean that the break ran as well.
TEST_F(EnemyDamageTest, DeathBeatsBreakInTheSameFrameAndEndsDamage) {
    Enemy* en = target(10, 5);
    frames(6);
    girl->damage = true;
    en->addDamage(25);  // past both the break and the life
    frames(1);
    EXPECT_EQ(en->hp, 0);  // clamped
    EXPECT_EQ(en->enemyState, Enemy::EnemyState::Dead);
    EXPECT_EQ(states(en->uid), std::vector<std::string>{"Dead"});
    EXPECT_EQ(battle.deleteSounds, 1);
    EXPECT_EQ(battle.hitSounds, 0);  // the killing hit sounds as the death only
    EXPECT_EQ(battle.cameraShakes, 1);
    EXPECT_FALSE(girl->damage);
    EXPECT_FALSE(en->isApplyDamage());
    // The uid is copied while the enemy still exists, because the object has been removed by the
    // time the enemy_gone line is compared.
    int uid = en->uid;
    en->addDamage(5);
    frames(1);
    EXPECT_EQ(lines("enemy_hp").size(), 1u);
    seconds(1.1f);  // the death hop, then the object goes
    ASSERT_EQ(lines("enemy_gone").size(), 1u);
    EXPECT_EQ(lines("enemy_gone")[0]["uid"], uid);
    EXPECT_EQ(battle.layer->transform().childCount(), 0);
}

// Three hits of 2 are spread out so that a break from one has ended before the next. With a limit
// of 3, no single hit is big enough, so the one expected break comes from damage carried over
// between hits. The 1000 life keeps death out of the way: 1000 - 3 * 2 = 994.
TEST_F(EnemyDamageTest, BreakDamageZeroBreaksOnEveryHitAndMinusOneNever) {
    struct Case {
        int breakDamage;
        int breaks;
    };
    for (Case c : {Case{0, 3}, Case{-1, 0}, Case{3, 1}}) {
        Enemy* en = target(1000, c.breakDamage);
        frames(6);
        for (int hit = 0; hit < 3; ++hit) {
            en->addDamage(2);
            frames(1);
            seconds(1.2f);  // a break's knock-back is over by then
            EXPECT_EQ(en->enemyState, Enemy::EnemyState::Normal);
        }
        // Enemies of the earlier cases are still in the world, so the states are fetched by uid.
        auto s = states(en->uid);
        EXPECT_EQ(std::count(s.begin(), s.end(), "Cancel"), c.breaks) << c.breakDamage;
        EXPECT_EQ(en->hp, 994);
    }
}

// The moon drops when the draw is strictly below dropMoonPer: at 50 a draw of 49 gives the moon
// and 50 gives money. As the draws run from 1 to 99, a percent of 0 can't give the moon and 100
// can't miss it.
TEST_F(EnemyDamageTest, DropDrawsOneTo99AndMoonBelowThePercent) {
    struct Case {
        int per, r;
        const char* kind;
        int amount;
    };
    for (Case c : {Case{0, 1, "money", 7}, Case{0, 99, "money", 7}, Case{50, 1, "moon", 1},
                   Case{50, 49, "moon", 1}, Case{50, 50, "money", 7}, Case{100, 99, "moon", 1},
                   Case{100, 1, "moon", 1}}) {
        Enemy* en = target(5);
        en->dropMoney = 7;
        en->dropMoonPer = c.per;
        frames(6);
        // Cleared after the start-up frames, so that the single draw counted below is the one made
        // by the death.
        random.asked.clear();
        random.script = {c.r};
        battle.drops.clear();
        en->addDamage(5);
        frames(1);
        ASSERT_EQ(random.asked.size(), 1u);
        EXPECT_EQ(random.asked[0], std::make_pair(1, 100));
        ASSERT_EQ(battle.drops.size(), 1u);
        EXPECT_EQ(battle.drops[0].first, c.kind) << c.per << " " << c.r;
        EXPECT_EQ(battle.drops[0].second, c.amount);
        auto drop = lines("drop").back();
        EXPECT_EQ(drop["uid"], en->uid);
        EXPECT_EQ(drop["kind"], c.kind);
        EXPECT_EQ(drop["amount"], c.amount);
    }
}

// The window is closed on its low edges and open on its high ones: x from -10 up to but not
// including 10, y from -5 up to but not including 5. An enemy outside it can't be damaged.
TEST_F(EnemyDamageTest, WindowEdges) {
    struct Case {
        engine::Vec3 at;
        bool out;
    };
    Enemy* en = target();
    // One frame is enough here: isApplyDamage already answers true during the first tenth,
    // although a hit would not land yet.
    frames(1);
    for (Case c : {Case{{10, 0, 0}, true}, Case{{-10, 0, 0}, false}, Case{{0, 5, 0}, true},
                   Case{{0, -5, 0}, false}, Case{{9.99f, 4.99f, 0}, false},
                   Case{{-10.01f, 0, 0}, true}, Case{{0, -5.01f, 0}, true}}) {
        en->transform().setPosition(c.at);
        EXPECT_EQ(en->isWindowOut(), c.out) << c.at.x << "," << c.at.y;
        EXPECT_EQ(en->isApplyDamage(), !c.out) << c.at.x << "," << c.at.y;
    }
}

// The states are written straight into the enemy and no frame runs in between, so only the check
// itself is tested, not the way into each state.
TEST_F(EnemyDamageTest, ApplyDamageNeedsNormalOrBoundAndNoGuard) {
    Enemy* en = target();
    frames(1);
    EXPECT_TRUE(en->isApplyDamage());
    en->guardFlag = true;
    EXPECT_FALSE(en->isApplyDamage());
    en->guardFlag = false;
    en->enemyState = Enemy::EnemyState::GirlBind;
    EXPECT_TRUE(en->isApplyDamage());
    en->enemyState = Enemy::EnemyState::Cancel;
    EXPECT_FALSE(en->isApplyDamage());
}

TEST_F(EnemyDamageTest, DamagePercentIsStrictlyBelow) {
    Enemy* en = target();
    en->hp = 50;
    EXPECT_FALSE(en->isDamagePer(50));
    en->hp = 49;
    EXPECT_TRUE(en->isDamagePer(50));
    en->hp = 0;
    EXPECT_FALSE(en->isDamagePer(0));
}

// Life grows by 1.2 and the break limit by 1.1, with the fraction cut off: 35 gives 42 and 38
// (from 38.5). Results too big for an int stop at INT_MAX: 1900000000 * 1.2 is past it, while *
// 1.1 still fits as 2090000000. A limit of -1 has to stay -1, because that value turns breaks off.
TEST_F(EnemyDamageTest, HardModeFactorsTruncate) {
    struct Case {
        int in, hp, brk;
    };
    for (Case c : {Case{100, 120, 110}, Case{40, 48, 44}, Case{1200, 1440, 1320}, Case{-1, -1, -1},
                   Case{0, 0, 0}, Case{250, 300, 275}, Case{35, 42, 38},
                   Case{INT_MAX, INT_MAX, INT_MAX}, Case{2000000000, INT_MAX, INT_MAX},
                   Case{1900000000, INT_MAX, 2090000000}, Case{INT_MIN, INT_MIN, INT_MIN}}) {
        EXPECT_EQ(Enemy::hardMaxHp(c.in), c.hp) << c.in;
        EXPECT_EQ(Enemy::hardBreakDamage(c.in), c.brk) << c.in;
    }
    Enemy* en = target(100, -1);
    // The new maximum also refills the life: hp follows maxHp to 120.
    en->applyHardMode();
    EXPECT_EQ(en->maxHp, 120);
    EXPECT_EQ(en->hp, 120);
    EXPECT_EQ(en->breakDamage, -1);
}

TEST_F(EnemyDamageTest, LifeBarShowsWhileLitAndFollowsLife) {
    Enemy* en = target();
    ASSERT_NE(en->hpSlider, nullptr);
    ASSERT_NE(en->damageParticle, nullptr);
    frames(6);
    EXPECT_FALSE(en->hpSlider->isShown());
    EXPECT_TRUE(en->damageParticle->isStopped());
    // damageAction lights the bar and the sparks, while the hit only changes the bar's fraction:
    // 75 of 100 left is 0.75.
    en->damageAction();
    en->addDamage(25);
    frames(1);
    EXPECT_TRUE(en->hpSlider->isShown());
    EXPECT_TRUE(en->damageParticle->isEmitting());
    EXPECT_FLOAT_EQ(en->hpSlider->fraction(), 0.75f);
    en->damageEndAction();
    EXPECT_FALSE(en->hpSlider->isShown());
    EXPECT_FALSE(en->damageParticle->isEmitting());
    // With showHp off, damageAction leaves the bar hidden.
    en->showHp = false;
    en->damageAction();
    EXPECT_FALSE(en->hpSlider->isShown());
}

TEST_F(EnemyDamageTest, TraceNamesEachEnemyByItsOwnUid) {
    Enemy* a = make("EnemyBat", {3, 1, 0});
    Enemy* b = make("EnemyKnight", {-4, -3, 0});
    a->enemyId = EventEnemy::EnemyId::Bat;
    // The argument ends up as the "boss" field of the trace line. The enemy's own uid, kind,
    // position and life fill the other fields checked here.
    a->traceCreated(false);
    b->traceCreated(true);
    EXPECT_NE(a->uid, b->uid);
    auto made = lines("enemy");
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]["uid"], a->uid);
    EXPECT_EQ(made[0]["kind"], "EnemyBat");
    EXPECT_EQ(made[0]["enemyId"], 2);
    EXPECT_EQ(made[0]["x"], 3.0);
    EXPECT_EQ(made[0]["hp"], a->maxHp);
    EXPECT_EQ(made[0]["boss"], false);
    EXPECT_EQ(made[1]["kind"], "EnemyKnight");
    EXPECT_EQ(made[1]["y"], -3.0);
    EXPECT_EQ(made[1]["boss"], true);
}
