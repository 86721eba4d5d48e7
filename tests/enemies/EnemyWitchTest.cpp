/*
 * Checks how the witch picks her next action from her life, two spent-attack flags and a random
 * draw, and what those actions then put on stage. Tests set her life and flags directly and feed
 * the draws through random.script. They then call chooseAction() for the bare decision or move()
 * for the real sequence, and read the result from the trace lines "enemy_action" and "enemy". A
 * new move() replaces her running sequence, and when a sequence ends she starts the next one
 * herself, so tests that run frames must count the seconds with care.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EnemyWorld.h"
#include "enemies/EnemySoul.h"
#include "enemies/EnemyWitch.h"

using namespace enemytest;
using engine::Vec3;
using Id = EventEnemy::EnemyId;
using Action = EnemyWitch::Action;

namespace {

class EnemyWitchTest : public EnemyWorld {
  protected:
    // A started witch in the middle with life hp of maxHp.
    EnemyWitch* witch(int hp, int maxHp = 1000) {
        auto* w = make<EnemyWitch>("EnemyMajo", {0, 0, 0});
        // She gets one frame to start before her life is set, so that starting cannot overwrite
        // the test's values. With the default maxHp of 1000, hp / 10 is her life in percent.
        frames(1);
        w->maxHp = maxHp;
        w->hp = hp;
        return w;
    }
    // Runs the next move() and returns the action it traced.
    std::string nextAction(EnemyWitch* w) {
        // The sequence still playing is ended first, so none of its later steps can act beside the
        // new move. The newest line with her uid wins; if there is none the result is an empty
        // string.
        if (w->seqMove) w->seqMove->kill();
        w->move();
        std::string last;
        for (const auto& l : lines("enemy_action")) {
            if (l["uid"] == w->uid) last = l["action"];
        }
        return last;
    }
    // The "enemy" lines of creatures of one kind, in the order they were made.
    std::vector<nlohmann::json> made(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (const auto& l : lines("enemy")) {
            if (l["kind"] == kind) out.push_back(l);
        }
        return out;
    }
};

}  // namespace

TEST_F(EnemyWitchTest, AtNinetySevenOrMoreSheAlwaysRaisesTheZombiePair) {
    for (int hp : {1000, 999, 970}) {
        for (bool hard : {false, true}) {
            data.gameManager().modeHard = hard;
            EnemyWitch* w = witch(hp);
            random.asked.clear();
            random.script = {0, 0, 0, 0};  // would pick snakes if she drew
            EXPECT_EQ(nextAction(w), "zombie_pair") << hp << " hard " << hard;
            EXPECT_FALSE(w->hasami01Used);
            tweens.killAll();
        }
    }
    // Just under 97 she draws again.
    EnemyWitch* w = witch(969);
    // 969 of 1000 is 96.9 %, so the draw counts again, and 0 on the first row means snakes.
    random.script = {0};
    EXPECT_EQ(nextAction(w), "warp_snake");
}

// The flags pick the row: neither set is the first, only the first set is the second, and the
// second set is the last, whatever her life. The argument of WarpSnake is the N of a 1 in N chance
// of a snake per warp, so 4 in hard mode gives more snakes than 5. The argument of SoulAttack is
// the number of souls.
TEST_F(EnemyWitchTest, TheChoiceTableRowByRow) {
    struct Case {
        int hp;
        bool used01, used02, hard;
        int draw;
        Action action;
        int arg;
    };
    const Case cases[] = {
        {900, false, false, false, 0, Action::WarpSnake, 6},
        {900, false, false, false, 1, Action::ZombiePair, 0},
        {900, false, false, false, 2, Action::WarpZombie, 0},
        {900, false, false, false, 3, Action::WarpZombie, 0},
        {500, true, false, false, 0, Action::WarpSnake, 3},
        {500, true, false, false, 1, Action::ZombiePair, 0},
        {500, true, false, false, 2, Action::SoulAttack, 2},
        {500, true, false, false, 3, Action::WarpZombie, 0},
        {100, true, true, false, 0, Action::WarpSnake, 5},
        {100, true, true, true, 0, Action::WarpSnake, 4},
        {100, true, true, false, 1, Action::SoulAttack, 2},
        {100, true, true, true, 1, Action::SoulAttack, 6},
        {100, true, true, false, 2, Action::WarpZombie, 0},
        {100, true, true, false, 3, Action::ZombiePair, 0},
        {990, true, true, false, 3, Action::ZombiePair, 0},  // the second flag comes first
    };
    for (const Case& c : cases) {
        data.gameManager().modeHard = c.hard;
        EnemyWitch* w = witch(c.hp);
        w->hasami01Used = c.used01;
        w->hasami02Used = c.used02;
        random.asked.clear();
        random.script = {c.draw};
        EnemyWitch::Choice got = w->chooseAction();
        EXPECT_EQ(got.action, c.action) << c.hp << " draw " << c.draw;
        EXPECT_EQ(got.arg, c.arg) << c.hp << " draw " << c.draw;
        ASSERT_FALSE(random.asked.empty());
        // At 990 the rule for 97 % and a draw of 3 both give a zombie pair, so it is the recorded
        // request for 0 to 3 that shows the row was really drawn from.
        EXPECT_EQ(random.asked.front(), std::make_pair(0, 4));
    }
}

TEST_F(EnemyWitchTest, EachScissorsAttackComesOnceAtItsThreshold) {
    EnemyWitch* w = witch(699);
    EXPECT_EQ(nextAction(w), "scissors");
    // The flag is already set when move() returns, before a frame has run, so an attack cut short
    // is spent as well.
    EXPECT_TRUE(w->hasami01Used);
    EXPECT_FALSE(w->hasami02Used);
    random.script = {1};
    EXPECT_EQ(nextAction(w), "zombie_pair") << "the first attack is spent";
    w->hp = 299;
    EXPECT_EQ(nextAction(w), "scissors");
    EXPECT_TRUE(w->hasami02Used);
}

TEST_F(EnemyWitchTest, AHitFromAboveSeventyToBelowThirtyStartsTheSecondScissorsAttack) {
    EnemyWitch* w = witch(1000);
    EXPECT_EQ(nextAction(w), "zombie_pair");
    w->hp = 250;
    // 25 % is below both thresholds with neither attack spent. The second one wins, and the first
    // stays unused for good, as the draws at the end of this test show.
    EXPECT_EQ(nextAction(w), "scissors");
    EXPECT_TRUE(w->hasami02Used);
    EXPECT_FALSE(w->hasami01Used);
    // Her scissors come up from below in a fan, outermost first, 0.3 s apart.
    battle.created.clear();
    // The first scissors come at 1.5 s and the fourth three gaps later, at 2.4 s; the last 0.05 s
    // makes sure it is there.
    seconds(1.5f + 0.3f * 3 + 0.05f);
    auto cut = made("EnemyHasami");
    ASSERT_EQ(cut.size(), 4u);
    const float xs[] = {15, 7, -7, -15};
    const float angles[] = {45, 20, -20, -45};
    int i = 0;
    // Relies on the layer keeping its children in the order they were made, so that angles[i]
    // belongs to the i-th scissors, counted from right to left.
    for (engine::Transform* t : battle.layer->transform().children()) {
        auto* h = t->gameObject()->getComponent<Enemy>();
        if (!h || h->kindName() != "EnemyHasami") continue;
        EXPECT_NEAR(t->localRotation(), angles[i], 1e-3) << i;
        ++i;
    }
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(cut[k]["x"].get<float>(), xs[k]);
    // Later actions use the last row, even at life far above 30.
    for (int d : {0, 1, 2, 3}) {
        // By life alone 900 would be on the first row, where a draw of 1 is a zombie pair; here it
        // has to be a soul attack.
        w->hp = 900;
        random.script = {d};
        const char* want[] = {"warp_snake", "soul_attack", "warp_zombie", "zombie_pair"};
        EXPECT_EQ(nextAction(w), want[d]);
        EXPECT_FALSE(w->hasami01Used);
    }
}

TEST_F(EnemyWitchTest, ZombiePairStandsWiderTheMoreLifeSheHas) {
    struct Case {
        float life;
        bool hard;
        float x;
    };
    for (Case c : {Case{100, false, 8}, Case{80, false, 8}, Case{75, false, 7}, Case{75, true, 7},
                   Case{35, false, 6}, Case{35, true, 5}, Case{25, false, 6}, Case{25, true, 4},
                   Case{59.9f, false, 6}, Case{39.9f, true, 5}}) {
        EXPECT_FLOAT_EQ(EnemyWitch::zombiePairX(c.life, c.hard), c.x) << c.life << " " << c.hard;
    }
    // And where the zombies really come out of the ground.
    struct Run {
        int hp;
        bool hard;
        float x;
    };
    for (Run r : {Run{750, false, 7}, Run{750, true, 7}, Run{350, false, 6}, Run{350, true, 5}}) {
        data.gameManager().modeHard = r.hard;
        // Zombies of the runs before are still in the trace, so it is emptied to let made() count
        // just this pair.
        trace.clear();
        EnemyWitch* w = witch(r.hp);
        w->hasami01Used = true;  // past the first scissors at 35
        random.script = {1};     // zombie pair on either row
        ASSERT_EQ(nextAction(w), "zombie_pair");
        seconds(1.5f + 1 + 0.5f + 0.05f);
        auto z = made("EnemyZombie");
        ASSERT_EQ(z.size(), 2u) << r.hp;
        EXPECT_FLOAT_EQ(z[0]["x"].get<float>(), r.x) << r.hp << " hard " << r.hard;
        EXPECT_FLOAT_EQ(z[1]["x"].get<float>(), -r.x) << r.hp << " hard " << r.hard;
        EXPECT_FLOAT_EQ(z[0]["y"].get<float>(), -5);
        tweens.killAll();
    }
}

TEST_F(EnemyWitchTest, SixRedSoulsAlternateRightLeftRightPointEightSecondsApart) {
    data.gameManager().modeHard = true;
    EnemyWitch* w = witch(100);
    w->hasami01Used = w->hasami02Used = true;
    random.script = {1};
    ASSERT_EQ(nextAction(w), "soul_attack");
    seconds(1.5f);  // the warp to the middle
    std::vector<float> xs;
    std::vector<int> at;  // frame each soul came
    // 0.8 s is 48 frames, so this covers six gaps and ten frames to spare.
    for (int f = 0; f < 6 * 48 + 10; ++f) {
        // Comparing the count before and after a single frame gives the frame in which a soul
        // came.
        size_t before = made("EnemySoulRed").size();
        frames(1);
        auto souls = made("EnemySoulRed");
        if (souls.size() > before) {
            xs.push_back(souls.back()["x"].get<float>());
            at.push_back(f);
        }
    }
    ASSERT_EQ(xs.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(xs[i], i % 2 == 0 ? 6 : -6, 1e-3) << i;
    // Souls can only come on whole frames, so a gap may be one frame off; a tolerance of 1.5
    // frames allows for that.
    for (size_t i = 1; i < 6; ++i) EXPECT_NEAR((at[i] - at[i - 1]) * DT, 0.8f, 1.5f * DT) << i;
    EXPECT_EQ(battle.damageSounds, 6);
    for (engine::Transform* t : battle.layer->transform().children()) {
        auto* soul = t->gameObject()->getComponent<EnemySoul>();
        if (soul) {
            EXPECT_TRUE(soul->attack);
        }
    }
}

TEST_F(EnemyWitchTest, WarpWithSnakesCallsItsSnakesAtOnceThenGoesOnToTheZombies) {
    EnemyWitch* w = witch(900);
    // Action draw 0 (snakes, 1 in 6); each of the four warps: randomX (two or three draws), then
    // the snake draw and, on a snake, its side.
    random.script = {0, -6, 1, 0, 0, -7, 1, 3, -8, 0, 5, 0, 1, -5, 1, 0, 1};
    // The script splits into 0 for the action; -6 1, then snake draw 0 and side 0 (x 10); -7 1,
    // then 3, no snake; -8 0 5, then 0 and side 1 (x -10); -5 1, then 0 and side 1. So four warps
    // give three snakes.
    ASSERT_EQ(nextAction(w), "warp_snake");
    // No frame has run yet: the draws are taken and the snakes made while move() builds the
    // sequence.
    auto snakes = made("EnemySnake");
    ASSERT_EQ(snakes.size(), 3u);
    EXPECT_FLOAT_EQ(snakes[0]["x"].get<float>(), 10);
    EXPECT_FLOAT_EQ(snakes[1]["x"].get<float>(), -10);
    EXPECT_FLOAT_EQ(snakes[2]["x"].get<float>(), -10);
    EXPECT_FLOAT_EQ(snakes[0]["y"].get<float>(), -4);
    // 4 x (0.7 + 1.5) of warps, then five zombie warps of 1 + 1.5 + 1 + 0.5.
    EXPECT_NEAR(w->getSeqMove()->duration(), 4 * 2.2f + 5 * 4.0f, 1e-3);
}

TEST_F(EnemyWitchTest, RandomXKeepsToItsTwoBands) {
    EnemyWitch* w = witch(900);
    // With no script these draws come from the fixed-seed generator, so the 200 values repeat from
    // run to run. The upper ends are exclusive, and -4 to 3 must never come up.
    for (int i = 0; i < 200; ++i) {
        int x = w->randomX(-8, 4, 8);
        EXPECT_TRUE((x >= -8 && x <= -5) || (x >= 4 && x <= 7)) << x;
    }
}

TEST_F(EnemyWitchTest, HerLoopGoesOnByItselfAndTheWarpNarrowsHerToALine) {
    EnemyWitch* w = witch(1000);
    w->move();
    seconds(0.25f);
    EXPECT_NEAR(w->transform().localScale().x, 0, 1e-3);
    EXPECT_NEAR(w->transform().localScale().y, 1, 1e-3);
    // That makes 6.25 s in all, enough for the actions at 0 and 6 s and no third.
    seconds(6.0f);  // the pair's 6 s and into the next
    int mine = 0;
    for (const auto& l : lines("enemy_action")) mine += l["uid"] == w->uid;
    EXPECT_EQ(mine, 2);
}

TEST_F(EnemyWitchTest, AMoveFromOutsideReplacesHerLoopRatherThanStartingASecond) {
    EnemyWitch* w = witch(1000);
    w->move();
    seconds(2.0f);
    w->move();  // the boss start, after a break had already set her going
    // Stops at 13.5 s, just short of the action due at 14 s. A first loop left running would add
    // lines at 6 and 12 s.
    seconds(11.5f);
    int mine = 0;
    for (const auto& l : lines("enemy_action")) mine += l["uid"] == w->uid;
    EXPECT_EQ(mine, 3);  // at 0, at 2 (replacing it) and 6 s later; two loops would make 5
}
