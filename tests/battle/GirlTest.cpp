/*
 * Puts the girl and a few creatures into a small scene and follows her from state to state, frame
 * by frame. Under her umbrella she is in Kasa; a touch knocks her down to Normal, and a creature
 * that stays on her long enough carries her off in Bind. Freed, she passes through Escape and
 * Normal back to Kasa, while Dead is final. Tests place creatures with makeEnemy, whose second
 * argument is the contact time in seconds that creature needs to bind her, and then run until a
 * state is reached. The fight must be switched on first, or contacts do nothing.
 */
#include <gtest/gtest.h>

#include "battle/SunGirlFixture.h"
#include "data/PrefUtils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"

using engine::Vec3;
using State = Girl::GirlState;
using sungirl_test::SunGirlFixture;

namespace {

struct GirlTest : SunGirlFixture {
    // She gets one frame on her own before the fight is switched on, so tests begin with her
    // standing under the umbrella and no contact made.
    Girl* readyGirl() {
        Girl* girl = makeGirl();
        frames(1);
        fightOn();
        return girl;
    }
    // Looks the child up by name and uses it unchecked, so the pose must have that child and the
    // child a sprite renderer.
    static std::string sprite(engine::GameObject* pose, const char* child) {
        return pose->findChild(child)->getComponent<engine::SpriteRenderer>()->sprite();
    }
    // Counts from the moment of the call, not from the start of the test, so successive calls
    // measure one stretch each. Callers that need the state to be reached ask for more than 0.
    float secondsUntilState(Girl* girl, State s, float limit = 30) {
        return runUntil([girl, s] { return girl->girlState == s; }, limit);
    }
    // Only changes are traced: the Kasa she starts in is missing, and a list begins with the first
    // thing that happened to her.
    std::vector<std::string> tracedStates() const {
        std::vector<std::string> out;
        for (auto& l : tracedAs("girl")) out.push_back(l["state"]);
        return out;
    }
};

TEST_F(GirlTest, TheEquippedUmbrellaSetsLifeHealingAndLook) {
    struct Case {
        int a, b;
        int maxHp, cure;
        const char* kasa;
        const char* down;
        const char* dead;
    };
    // With both umbrellas equipped the first one wins: the last row repeats the 200 life, healing
    // of 2 and blue look of the second.
    const Case cases[] = {
        {0, 0, 100, 1, "girl_normal_00", "girl_damage_00", "girl_dead_00"},
        {1, 0, 200, 2, "girl_blue_normal_00", "girl_blue_damage_00", "girl_blue_dead_00"},
        {0, 1, 300, 3, "girl_red_normal_00", "girl_red_damage_00", "girl_red_dead_00"},
        {1, 1, 200, 2, "girl_blue_normal_00", "girl_blue_damage_00", "girl_blue_dead_00"},
    };
    for (const Case& c : cases) {
        // Both flags are written on every pass, so no row inherits the choice of the one before.
        data.prefUtils().saveUmb_A_Equip(c.a);
        data.prefUtils().saveUmb_B_Equip(c.b);
        Girl* girl = makeGirl();
        frames(1);
        EXPECT_EQ(girl->maxHp, c.maxHp);
        EXPECT_EQ(girl->hp, c.maxHp);
        EXPECT_EQ(girl->hpSlider->maxValue(), c.maxHp);
        const std::string dir = "Textures/Girl/";
        EXPECT_EQ(sprite(girl->girlKasa, "girl"), dir + c.kasa);
        EXPECT_EQ(sprite(girl->girlKasa, "girl_shadow"), dir + c.kasa + "_shadow");
        EXPECT_EQ(sprite(girl->girlNormal, "girl"), dir + c.down);
        EXPECT_EQ(sprite(girl->girlDead, "girl_shadow"), dir + c.dead + "_shadow");

        // 50 leaves room below every maximum: ten ticks of 3 reach 80 of 300, and ten ticks of 1
        // reach 60 of 100. The gain is therefore never cut short and must be a whole number of
        // ticks.
        girl->hp = 50;
        run(1.0f);
        int healed = girl->hp - 50;
        EXPECT_EQ(healed % c.cure, 0) << c.maxHp;
        EXPECT_GE(healed / c.cure, 8);  // one tick per 0.1 s gathered, the excess dropped
        EXPECT_LE(healed / c.cure, 10);
        // Removed, with a frame for it to take effect, so that the next row's girl is alone.
        engine.destroy(girl->gameObject());
        frames(1);
    }
}

// Each damage tick clamps her back to full; the healing tick of the same frame tips her over
// again, by one tick's worth and never more, and the bar never shows it.
TEST_F(GirlTest, HealingNeverTakesHerAboveFullLife) {
    // This umbrella heals 3 a tick, the most of the three looks, so a missing limit would show as
    // 303 instead of 300, or as 302 after the single point of damage below.
    data.prefUtils().saveUmb_B_Equip(1);
    Girl* girl = readyGirl();
    for (int i = 0; i < 120; ++i) {
        engine.frame(DT);
        EXPECT_EQ(girl->hp, girl->maxHp);
        EXPECT_EQ(girl->hpSlider->value(), girl->maxHp);
    }
    // At full life nothing changes, so no life line may be traced either.
    EXPECT_TRUE(tracedAs("girl_hp").empty());
    // Hurt by less than one tick heals: the tick after the damage tick stops at the maximum.
    girl->setDamage(1);
    for (int i = 0; i < 60; ++i) {
        engine.frame(DT);
        EXPECT_LE(girl->hp, girl->maxHp);
    }
    for (auto& line : tracedAs("girl_hp")) EXPECT_LE(line["hp"].get<int>(), girl->maxHp);
}

TEST_F(GirlTest, WalksInPlaceUnderTheUmbrellaUntilPaused) {
    Girl* girl = readyGirl();
    Vec3 home = girl->initPosition;
    float top = home.y;
    float smallestShadow = 1;
    for (int i = 0; i < 240; ++i) {
        engine.frame(DT);
        top = std::max(top, girl->transform().position().y);
        smallestShadow = std::min(smallestShadow, girl->shadow->transform().localScale().x);
        EXPECT_EQ(girl->transform().position().x, home.x);
    }
    // The hop and the shadow are sampled once a frame, which can miss the exact peak by a little;
    // hence the tolerance.
    EXPECT_NEAR(top - home.y, 0.2f, 0.01f);
    EXPECT_NEAR(smallestShadow, 0.7f, 0.01f);
    // Pausing freezes her at whatever height she has reached and does not set her down first, so
    // the height is compared exactly.
    girl->pauseWalk();
    float y = girl->transform().position().y;
    run(0.5f);
    EXPECT_EQ(girl->transform().position().y, y);
}

TEST_F(GirlTest, AOneShotAttackerKnocksHerDownHitsOnceAndDies) {
    Girl* girl = readyGirl();
    Enemy* enemy = makeEnemy(girl->transform().position());
    enemy->touchGirlDamage = 20;
    run(0.3f);
    EXPECT_EQ(girl->girlState, State::Normal);
    EXPECT_EQ(girl->hp, 80);
    EXPECT_TRUE(enemy->isDead());
    run(0.5f);
    // Still 80 after half a second more: the attacker does not hit twice, and there is no healing
    // while she is down without the umbrella.
    EXPECT_EQ(girl->hp, 80);
    EXPECT_EQ(data.trophyUtils().gamePlayResult->girlDown, 1);
    auto hp = tracedAs("girl_hp");
    ASSERT_FALSE(hp.empty());
    EXPECT_EQ(hp.back()["hp"], 80);
    EXPECT_EQ(tracedStates(), (std::vector<std::string>{"Normal"}));
}

TEST_F(GirlTest, EnemiesThatDoNotTouchHerDownPassThrough) {
    Girl* girl = readyGirl();
    Enemy* enemy = makeEnemy(girl->transform().position());
    // Without the knock-down flag the touch is not taken as a contact at all, so the 20 damage set
    // next never reaches her.
    enemy->touchGirlDown = false;
    enemy->touchGirlDamage = 20;
    run(1.0f);
    EXPECT_EQ(girl->girlState, State::Kasa);
    EXPECT_GE(girl->hp, girl->maxHp);
    EXPECT_FALSE(girl->damage);
}

TEST_F(GirlTest, ContactsDoNothingWhileTheFightIsOff) {
    Girl* girl = readyGirl();
    fightOn(false);
    makeEnemy(girl->transform().position());
    run(1.0f);
    EXPECT_EQ(girl->girlState, State::Kasa);
}

TEST_F(GirlTest, AContactLeftOverFromBeforeTheStopNeitherBindsNorLosesHer) {
    Girl* girl = readyGirl();
    makeEnemy(girl->transform().position(), 1.0f);
    run(0.3f);
    ASSERT_EQ(girl->girlState, State::Normal);
    ASSERT_TRUE(girl->damage);
    fightOn(false);  // "battle_stop" with the enemy still on her
    // Longer than the 1 s this creature needs to bind her plus the 10 s of carrying that lose her,
    // so either would have happened by now if the old contact still counted.
    run(12.0f);
    EXPECT_EQ(girl->girlState, State::Kasa);
    EXPECT_FALSE(girl->bindDead);
    EXPECT_EQ(tracedStates(), (std::vector<std::string>{"Normal", "Kasa"}));
}

// The enemy on her dies and lies there through its death hop, its collider still on hers.
TEST_F(GirlTest, SheTakesHerUmbrellaBackThreeSecondsAfterTheEnemyOnHerDies) {
    Girl* girl = readyGirl();
    Enemy* enemy = makeEnemy(girl->transform().position());
    run(0.5f);
    ASSERT_EQ(girl->girlState, State::Normal);
    enemy->addDamage(999999);
    frames(1);
    ASSERT_TRUE(enemy->isDead());
    // The three seconds count from the creature's death, not from the later moment its body is
    // removed.
    EXPECT_NEAR(secondsUntilState(girl, State::Kasa, 6), 3.0f, 3 * DT);
    EXPECT_FALSE(girl->damage);
}

TEST_F(GirlTest, FreedFromADyingBinderSheRunsBackAtOnce) {
    Girl* girl = readyGirl();
    Enemy* binder = makeEnemy({0.9f, -2.5f, 0}, 1.0f);
    ASSERT_GT(secondsUntilState(girl, State::Bind), 0);
    binder->addDamage(999999);
    frames(1);
    ASSERT_TRUE(binder->isDead());  // not destroyed: still overlapping her
    EXPECT_LE(secondsUntilState(girl, State::Escape, 1), 2 * DT);
    // Each wait starts where the last one ended, so the three seconds run from her return to
    // Normal, not from the binder's death.
    EXPECT_GT(secondsUntilState(girl, State::Normal, 2), 0);
    EXPECT_NEAR(secondsUntilState(girl, State::Kasa, 6), 3.0f, 3 * DT);
}

// Destroyed on her while alive (a trigger removing it): its exit still counts.
TEST_F(GirlTest, AnEnemyDestroyedOnHerStopsTouchingHer) {
    Girl* girl = readyGirl();
    Enemy* enemy = makeEnemy(girl->transform().position());
    run(0.5f);
    ASSERT_EQ(girl->girlState, State::Normal);
    engine.destroy(enemy->gameObject());
    EXPECT_NEAR(secondsUntilState(girl, State::Kasa, 6), 3.0f, 3 * DT);
}

TEST_F(GirlTest, TheQuickestOfTwoBindersTakesHer) {
    Girl* girl = readyGirl();
    makeEnemy({0.9f, -2.5f, 0}, 5.0f);
    Enemy* quick = makeEnemy({-0.9f, -2.5f, 0}, 2.0f);
    EXPECT_NEAR(secondsUntilState(girl, State::Bind), 2.0f, 3 * DT);
    EXPECT_EQ(girl->enemyBind.get(), quick);
    EXPECT_EQ(quick->enemyState, Enemy::EnemyState::GirlBind);
    // She hangs from the binder's transform, which is how she is carried along.
    EXPECT_EQ(girl->transform().parent(), &quick->transform());
    EXPECT_EQ(girl->ctBind.cnt, 0);
}

// The quicker binder dies on her, burnt by the beam (which takes the "Enemy" tag off the dead, so
// its exit from her no longer counts), and is removed: the slower creature still lying on her binds
// her in its own time, her contact time kept, instead of holding her down for good.
TEST_F(GirlTest, WhenTheQuickerBinderDiesTheSlowerOneOnHerTakesOver) {
    Girl* girl = readyGirl();
    Enemy* slow = makeEnemy({0.9f, -2.5f, 0}, 5.0f);
    Enemy* quick = makeEnemy({-0.9f, -2.5f, 0}, 4.0f);
    run(0.5f);
    // The quicker creature is already chosen while she is only down, well before the bind itself.
    ASSERT_EQ(girl->enemyBind.get(), quick);
    quick->addDamage(999999);
    frames(1);
    ASSERT_TRUE(quick->isDead());
    // Takes the tag off as the beam would, so that her contact with the dead creature has to end
    // some other way than by its exit.
    quick->gameObject()->setTag(GameDefine::TAG_NONE);
    const float hop = runUntil([this] { return countLive("EnemyTest") == 1; }, 2);
    ASSERT_GT(hop, 0);
    const float rest = secondsUntilState(girl, State::Bind, 10);
    ASSERT_GT(rest, 0) << "she stays down under the slower one";
    // The sum is her whole time under the slower creature. Had the count restarted at the
    // takeover, it would come out longer by more than the half second already spent, far outside
    // the tolerance.
    EXPECT_NEAR(0.5f + DT + hop + rest, GameDefine::GIRL_DANGER_MAX, 0.1f);
    EXPECT_EQ(girl->enemyBind.get(), slow);
    EXPECT_EQ(slow->enemyState, Enemy::EnemyState::GirlBind);
}

TEST_F(GirlTest, FreedSheRunsBackAndTakesUpTheUmbrellaThreeSecondsLater) {
    Girl* girl = readyGirl();
    Enemy* binder = makeEnemy({0.9f, -2.5f, 0}, 1.0f);
    ASSERT_GT(secondsUntilState(girl, State::Bind), 0);
    run(0.3f);  // carried a little way
    binder->addDamage(999999);
    frames(1);
    ASSERT_TRUE(binder->isDead());
    engine.destroy(binder->gameObject());  // gone before she is back
    // She must be back under the director by now, not still attached to the binder that was just
    // destroyed.
    EXPECT_EQ(girl->transform().parent(), &director->transform());

    EXPECT_LE(secondsUntilState(girl, State::Escape), 2 * DT);
    EXPECT_NEAR(secondsUntilState(girl, State::Normal), 0.6f, 2 * DT);
    EXPECT_EQ(girl->transform().position(), girl->initPosition);
    EXPECT_NEAR(secondsUntilState(girl, State::Kasa), 3.0f, 2 * DT);
    EXPECT_EQ(tracedStates(), (std::vector<std::string>{"Normal", "Bind", "BindCancel", "Escape",
                                                        "Normal", "Kasa"}));
    // Each entry into Normal counts as a fall: once when knocked down, once when she arrives back.
    EXPECT_EQ(data.trophyUtils().gamePlayResult->girlDown, 2);
    // The limit returns to its default after the binder's own 1 s had applied.
    EXPECT_EQ(girl->ctBind.max, GameDefine::GIRL_DANGER_MAX);
}

TEST_F(GirlTest, CarriedAllTheWaySheIsLostWithoutTheDeathPose) {
    Girl* girl = readyGirl();
    makeEnemy({0.9f, -2.5f, 0}, 0.5f);
    ASSERT_GT(secondsUntilState(girl, State::Bind), 0);
    // Ten seconds from the bind, whichever creature carries her; the 0.5 s of contact before it is
    // not part of them.
    EXPECT_NEAR(secondsUntilState(girl, State::Dead), 10.0f, 3 * DT);
    EXPECT_FALSE(girl->girlDead->activeSelf());
    EXPECT_TRUE(girl->bindDead);
}

TEST_F(GirlTest, AtNoLifeSheFallsAndLiesAtHerPlace) {
    Girl* girl = readyGirl();
    girl->forceDamageGirl(1000);
    EXPECT_EQ(girl->girlState, State::Normal);
    // The blow only queues damage. It takes effect at the next damage tick, at most 0.1 s and a
    // frame away, and life stops at 0 although 1000 was dealt.
    EXPECT_LE(secondsUntilState(girl, State::Dead), 0.1f + DT);
    EXPECT_EQ(girl->hp, 0);
    run(1.1f);
    EXPECT_TRUE(girl->girlDead->activeSelf());
    EXPECT_FALSE(girl->girlNormal->activeSelf());
    EXPECT_FALSE(girl->girlKasa->activeSelf());
    EXPECT_FALSE(girl->shadow->activeSelf());
    EXPECT_FALSE(girl->hpSlider->gameObject()->activeSelf());
    EXPECT_EQ(girl->transform().position(), girl->initPosition);
    auto dead = tracedAs("girl").back();
    EXPECT_EQ(dead["state"], "Dead");
    EXPECT_EQ(dead["hp"], 0);
    // Nothing may bring her back: taking up the umbrella after death is ignored.
    girl->switchKasa();
    EXPECT_EQ(girl->girlState, State::Dead);
}

TEST_F(GirlTest, KilledWhileBoundTheBinderLetsGoFirst) {
    Girl* girl = readyGirl();
    Enemy* binder = makeEnemy({0.9f, -2.5f, 0}, 0.5f);
    ASSERT_GT(secondsUntilState(girl, State::Bind), 0);
    run(1.0f);
    girl->forceDamageGirl(1000);
    EXPECT_LE(secondsUntilState(girl, State::Dead), 0.1f + DT);
    // Death while carried first undoes the bind, so she lies at her own place and not wherever the
    // binder went, while the binder itself lives on.
    EXPECT_EQ(girl->transform().parent(), &director->transform());
    EXPECT_EQ(girl->enemyBind.get(), nullptr);
    EXPECT_NE(binder->enemyState, Enemy::EnemyState::Dead);
    run(1.6f);
    EXPECT_EQ(girl->transform().position(), girl->initPosition);
    EXPECT_TRUE(girl->girlDead->activeSelf());
}

TEST_F(GirlTest, DeadIsFinalEvenWhenHerRunBackEnds) {
    Girl* girl = readyGirl();
    Enemy* binder = makeEnemy({0.9f, -2.5f, 0}, 0.5f);
    ASSERT_GT(secondsUntilState(girl, State::Bind), 0);
    binder->addDamage(999999);
    frames(1);
    engine.destroy(binder->gameObject());
    // 0 is accepted too, since she may already be running back when the wait begins.
    ASSERT_GT(secondsUntilState(girl, State::Escape), -1);
    girl->forceDamageGirl(1000);  // a hit that ignores where she is
    // The run back takes about 0.6 s, so its end falls within this second and must not turn Dead
    // into Normal.
    run(1.0f);
    EXPECT_EQ(girl->girlState, State::Dead);
}

TEST_F(GirlTest, BoundOrRunningBackSheIgnoresEnemies) {
    Girl* girl = readyGirl();
    Enemy* binder = makeEnemy({0.9f, -2.5f, 0}, 0.5f);
    ASSERT_GT(secondsUntilState(girl, State::Bind), 0);
    // This one would bind her after 0.1 s, or hit for 20 and die, if she could be touched; that it
    // is still alive shows the contact was ignored.
    Enemy* other = makeEnemy(girl->transform().position(), 0.1f);
    other->touchGirlDamage = 20;
    run(0.5f);
    EXPECT_EQ(girl->enemyBind.get(), binder);
    EXPECT_EQ(girl->hp, girl->maxHp);
    EXPECT_FALSE(other->isDead());
}

TEST_F(GirlTest, TheDamageEffectPlaysWhileTheLightHurtsHer) {
    Girl* girl = readyGirl();
    ASSERT_NE(girl->damageParticle, nullptr);
    EXPECT_TRUE(girl->damageParticle->isStopped());
    girl->damageAction();
    EXPECT_TRUE(girl->damageParticle->isEmitting());
    EXPECT_TRUE(girl->hpSlider->gameObject()->activeSelf());
    girl->damageEndAction();
    EXPECT_FALSE(girl->damageParticle->isEmitting());
    girl->damageAction();
    // Hiding her has to stop the effect even though the damage was never ended.
    girl->invisibleStatus();
    EXPECT_FALSE(girl->damageParticle->isEmitting());
    EXPECT_FALSE(girl->hpSlider->gameObject()->activeSelf());
}

// Where every kind of creature ends its way, a small one still reaches her.
TEST_F(GirlTest, EveryEnemyEndPointReachesHer) {
    Girl* girl = readyGirl();
    const Vec3 points[] = {{1, -3, 0},
                           {-1, -3, 0},
                           {1, -2.5f, 0},
                           {-1, -2.5f, 0},
                           {0.1f, -3, 0},
                           {-0.1f, -3, 0},
                           data.gameSettings().GIRL_POSITION};
    for (Vec3 p : points) {
        // The contact time of 999 s keeps any of these from binding her, so she stays in place for
        // the next point.
        Enemy* enemy = makeEnemy(p, 999, 0.3f);
        frames(2);
        EXPECT_TRUE(girl->damage) << p.x << ", " << p.y;
        engine.destroy(enemy->gameObject());
        // Two frames let the contact end, so the next point is not credited with this creature's
        // touch.
        frames(2);
    }
}

}  // namespace
