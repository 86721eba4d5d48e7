/*
 * Tests how EnemyFather picks his next action from his life in percent, a random draw and
 * sunAttackFlg, and then plays the actions to check their timing, places and effects. nextAction()
 * starts a move and reads its name from the trace, and seconds() plays it on. The loops share one
 * world, so each round kills his sequence, destroys him and runs a frame before the next one
 * starts.
 */
#include <gtest/gtest.h>

#include <set>

#include "EnemyWorld.h"
#include "enemies/EnemyFather.h"
#include "engine/render/SpriteRenderer.h"

using namespace enemytest;
using engine::Vec3;
using Id = EventEnemy::EnemyId;

namespace {

class EnemyFatherTest : public EnemyWorld {
  protected:
    EnemyFather* father(int hp, int maxHp = 1000) {
        auto* f = make<EnemyFather>("EnemyFather", {7, 10, 0});
        f->maxHp = maxHp;
        f->hp = hp;
        return f;
    }
    // The action his next move() chooses, read from the trace.
    std::string nextAction(EnemyFather* f) {
        // The old sequence is killed first, otherwise two of them would move him at once. The last
        // traced line is his, because move() has just written it.
        if (f->seqMove) f->seqMove->kill();
        f->move();
        auto acts = lines("enemy_action");
        return acts.empty() ? "" : acts.back()["action"].get<std::string>();
    }
};

struct BandCase {
    int hp;
    int maxHp;
    std::deque<int> draws;  // the band's draw first
    // The value of sunAttackFlg before the move.
    bool flag;
    const char* action;
};

}  // namespace

// From 70 percent up he warps with bats, and from 50 up to 70 he swoops. Below 50 a draw of 1 or 2
// gives the sun attack and 0 the special action, which is warp_bat from 25 up and summon under
// that. A set flag forces the special action whatever the draw: 250 of 1000 with a draw of 1 and
// the flag gives warp_bat.
TEST_F(EnemyFatherTest, LifeBandsChooseTheAction) {
    const BandCase cases[] = {
        {1000, 1000, {}, false, "warp_bat"},   {700, 1000, {}, false, "warp_bat"},  // 70 exactly
        {2100, 3000, {}, false, "warp_bat"},  // 70 exactly in float
        {699, 1000, {}, false, "swoop"},      // 69.9
        {500, 1000, {}, true, "swoop"},       // the flag means nothing above half
        {499, 1000, {1}, false, "sun_attack"}, {499, 1000, {2}, false, "sun_attack"},
        {499, 1000, {0}, false, "warp_bat"},   {250, 1000, {1}, true, "warp_bat"},
        {249, 1000, {1}, false, "sun_attack"}, {249, 1000, {0}, false, "summon"},
        {1, 1000, {2}, true, "summon"},
    };
    for (const BandCase& c : cases) {
        EnemyFather* f = father(c.hp, c.maxHp);
        f->sunAttackFlg = c.flag;
        random.script = c.draws;
        EXPECT_EQ(nextAction(f), c.action) << c.hp << "/" << c.maxHp << " flag " << c.flag;
        // At 50 percent and above the flag plays no part in the choice, so it is only checked in
        // the lower bands.
        if (std::string(c.action) != "sun_attack" && f->lifePer() < 50) {
            EXPECT_FALSE(f->sunAttackFlg) << "the special action clears the flag";
        }
        f->seqMove->kill();
        e.destroy(f->gameObject());
        frames(1);
    }
}

// The two life values cover both lower bands: 40 percent answers with warp_bat, 20 percent with
// summon. The flag set by the attack beats the next draw of 1 and is cleared by that, so the third
// move may attack again.
TEST_F(EnemyFatherTest, BelowHalfASunAttackIsAlwaysAnsweredByTheSpecialAction) {
    for (int hp : {400, 200}) {
        EnemyFather* f = father(hp);
        const std::string special = hp >= 250 ? "warp_bat" : "summon";
        random.script = {1, 1};
        EXPECT_EQ(nextAction(f), "sun_attack");
        EXPECT_TRUE(f->sunAttackFlg);
        random.script = {1};  // the draw alone would attack again
        EXPECT_EQ(nextAction(f), special);
        EXPECT_FALSE(f->sunAttackFlg);
        random.script = {1, 1};
        EXPECT_EQ(nextAction(f), "sun_attack");
        f->seqMove->kill();
        e.destroy(f->gameObject());
        frames(1);
    }
}

TEST_F(EnemyFatherTest, TheSunAttackStrikesWithThunderAndStunsTheSun) {
    for (bool hard : {false, true}) {
        data.gameManager().modeHard = hard;
        battle.sunDamage.clear();
        EnemyFather* f = father(400);
        random.script = {1, 1};  // the attack, from (8, 1)
        EXPECT_EQ(nextAction(f), "sun_attack");
        // The strike falls at 1.5 + 0.5 + 1.1 = 3.1 s. The test stops at 3.0 s, when the sun must
        // still be unharmed, and then goes on to 3.2 s.
        seconds(1.5f + 0.5f + 1.1f - 0.1f);
        EXPECT_TRUE(battle.sunDamage.empty()) << "not before the strike";
        seconds(0.2f);
        EXPECT_EQ(battle.sunDamage, std::vector<float>{hard ? 3.0f : 2.0f});
        EXPECT_EQ(f->pose(), "thunder");
        auto* body = f->sprites->getComponent<engine::SpriteRenderer>();
        EXPECT_EQ(body->sprite(), "Textures/Enemy/father_thunder");
        EXPECT_NEAR(f->transform().position().x, 8, 0.01f);
        EXPECT_NEAR(f->transform().position().y, 1, 0.01f);
        // Back to the middle, then down onto her line to wait.
        seconds(1 + 1.5f + 1 + 1 + 0.1f);
        EXPECT_NEAR(f->transform().position().x, 0, 0.01f);
        EXPECT_NEAR(f->transform().position().y, -3, 0.01f);
        EXPECT_EQ(body->sprite(), "Textures/Enemy/father") << "standing again";
        f->seqMove->kill();
        e.destroy(f->gameObject());
        frames(1);
    }
    // These two counters aren't cleared between the rounds, so 2 means one thunder in normal mode
    // and one in hard mode.
    EXPECT_EQ(battle.thunders, 2);
    EXPECT_EQ(battle.thunderSounds, 2);
}

TEST_F(EnemyFatherTest, TheSummonBringsFourBatsOrTwoBatsAndTwoFatBatsInHardMode) {
    for (bool hard : {false, true}) {
        data.gameManager().modeHard = hard;
        battle.created.clear();
        EnemyFather* f = father(100);
        // At 10 percent life a draw of 0 takes the summon instead of the sun attack.
        random.script = {0};
        EXPECT_EQ(nextAction(f), "summon");
        // The four calls come half a second apart after a 2 s lead-in, so 4.1 s is just past the
        // last one. The order of creation matters too: hard mode alternates Bat and Batfat.
        seconds(1.5f + 0.5f + 4 * 0.5f + 0.1f);
        std::vector<Id> want = hard ? std::vector<Id>{Id::Bat, Id::Batfat, Id::Bat, Id::Batfat}
                                    : std::vector<Id>(4, Id::Bat);
        EXPECT_EQ(battle.created, want) << (hard ? "hard" : "normal");
        f->seqMove->kill();
        e.destroy(f->gameObject());
        frames(1);
    }
}

TEST_F(EnemyFatherTest, WarpPointsStayBesideTheMiddleOverManyDraws) {
    EnemyFather* f = father(1000);
    std::set<int> xs, ys;
    for (int i = 0; i < 4000; ++i) {
        // warp() wants a sequence to add its steps to. Only the point it returns matters here, so
        // the sequence is thrown away unplayed.
        engine::tween::Sequence unused;
        Vec3 p = f->warp(unused);
        bool left = p.x >= -8 && p.x <= -5;
        bool right = p.x >= 4 && p.x <= 7;
        EXPECT_TRUE(left || right) << p.x;
        EXPECT_GE(p.y, -3);
        EXPECT_LE(p.y, 1);
        xs.insert(static_cast<int>(p.x));
        ys.insert(static_cast<int>(p.y));
    }
    // The ranges above would also pass if some columns were left out, so the sets demand all 8
    // columns and 5 rows. The 4000 draws give each of them ample chance to turn up. The sides
    // aren't symmetrical: -8 to -5 on the left, 4 to 7 on the right.
    EXPECT_EQ(xs, (std::set<int>{-8, -7, -6, -5, 4, 5, 6, 7}));
    EXPECT_EQ(ys, (std::set<int>{-3, -2, -1, 0, 1}));
}

TEST_F(EnemyFatherTest, TheWarpWithBatsCallsFiveCreaturesEachTracedAsItComes) {
    EnemyFather* f = father(1000);
    EXPECT_EQ(nextAction(f), "warp_bat");
    // Five rounds of 2.5 s after a short lead-in. Making him through the fixture writes no "enemy"
    // line, so the five lines belong to the creatures he called.
    seconds(0.26f + 5 * 2.5f + 0.2f);
    EXPECT_EQ(battle.created.size(), 5u);
    EXPECT_EQ(lines("enemy").size(), 5u);
    // Every bat it called chose its flight after it was traced.
    for (const auto& l : lines("enemy")) EXPECT_NE(l["kind"], "EnemyFather");
    seconds(1.5f + 1 + 1);
    EXPECT_NEAR(f->transform().position().x, 0, 0.01f);
    EXPECT_NEAR(f->transform().position().y, -3, 0.01f);
    EXPECT_FLOAT_EQ(f->transform().localScale().x, 1.0f);
}

TEST_F(EnemyFatherTest, TheHighSwoopSweepsFastInHardMode) {
    for (bool hard : {false, true}) {
        data.gameManager().modeHard = hard;
        EnemyFather* f = father(600);
        random.script = {1};  // to the right
        EXPECT_EQ(nextAction(f), "swoop");
        float wait = hard ? 0.75f : 1.0f;
        float sweep = hard ? 0.7f : 1.1f;
        // Normally 1.5 + 1 + 1.1 = 3.6 s, in hard mode 1.5 + 0.75 + 0.7 = 2.95 s. The extra 0.02 s
        // is already part of the way back from x = 9, hence the wide tolerance of 0.3. A second
        // sweep of the same length brings him to the middle.
        seconds(1.5f + wait + sweep + 0.02f);
        EXPECT_NEAR(f->transform().position().x, 9, 0.3f) << hard;
        seconds(sweep);
        EXPECT_NEAR(f->transform().position().x, 0, 0.01f);
        EXPECT_NEAR(f->transform().position().y, -3, 0.01f);
        f->seqMove->kill();
        e.destroy(f->gameObject());
        frames(1);
    }
}
