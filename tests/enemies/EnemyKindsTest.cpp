/*
 * Tests the moves of EnemyAkuma, EnemyButler and the mouse. The random draws are scripted, so the
 * side a run starts from and its variant are known in advance. What move() sets at once, such as
 * the start position, the counters and the sequence's duration, is read without playing a frame;
 * stops along the way and end positions are checked after playing the matching seconds.
 */
#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "enemies/EnemyAkuma.h"
#include "enemies/EnemyButler.h"

using namespace enemytest;
using engine::Vec3;

namespace {

class EnemyKindsTest : public EnemyWorld {
  protected:
    float x(Enemy* en) const { return en->transform().position().x; }
    // Only the sign is used: positive means facing right, negative left.
    float spriteScaleX(Enemy* en) const { return en->sprites->transform().localScale().x; }
};

}  // namespace

TEST_F(EnemyKindsTest, DemonSideCountersBalanceItsAppearances) {
    struct Case {
        std::vector<int> draws;
        std::vector<float> xs;  // where each charge starts
    };
    // 1 draws the right, 0 the left. A second appearance on one side clears both counters and
    // mirrors the start by the facing kept from the appearance before.
    for (const Case& c :
         {Case{{1, 1}, {10, -10}}, Case{{0, 0}, {-10, -10}}, Case{{1, 0, 1}, {10, -10, 10}},
          Case{{0, 1, 0}, {-10, 10, 10}}, Case{{1, 1, 1, 1}, {10, -10, 10, -10}}}) {
        // For draws 1, 1 the first run starts at 10 with dire -1; the second would bring rightCnt
        // to 2, so the counters are cleared and the start becomes 10 * -1 = -10. For 0, 0 the kept
        // dire is 1, so -10 * 1 stays at -10 and the left side does come twice. For 0, 1, 0 the
        // third start is -10 * -1 = 10.
        auto* demon = make<EnemyAkuma>("EnemyAkuma", {0, 0, 0});
        for (size_t i = 0; i < c.draws.size(); ++i) {
            random.script = {c.draws[i]};
            demon->move();
            EXPECT_FLOAT_EQ(x(demon), c.xs[i]) << "appearance " << i;
            // It faces the middle: -1 from the right edge, 1 from the left.
            EXPECT_EQ(demon->dire, c.xs[i] >= 0 ? -1 : 1);
            EXPECT_LT(demon->rightCnt, 2);
            EXPECT_LT(demon->leftCnt, 2);
        }
    }
}

TEST_F(EnemyKindsTest, DemonCountersAfterOneRightAndOneLeft) {
    auto* demon = make<EnemyAkuma>("EnemyAkuma", {0, 0, 0});
    random.script = {1};
    demon->move();
    EXPECT_EQ(demon->rightCnt, 1);
    EXPECT_EQ(demon->dire, -1);
    random.script = {1};
    demon->move();
    EXPECT_FLOAT_EQ(x(demon), -10);
    EXPECT_EQ(demon->rightCnt + demon->leftCnt, 0);

    auto* other = make<EnemyAkuma>("EnemyAkuma", {0, 0, 0});
    // Both draws are scripted at once, one for each of the two moves.
    random.script = {0, 0};
    other->move();
    EXPECT_EQ(other->leftCnt, 1);
    EXPECT_EQ(other->dire, 1);
    other->move();
    EXPECT_FLOAT_EQ(x(other), -10);
    EXPECT_EQ(other->rightCnt + other->leftCnt, 0);
}

TEST_F(EnemyKindsTest, DemonAtHalfLifeChargesInTwoSecondsAndJumpsTwiceInThree) {
    struct Case {
        int jumpDraw;
        bool jumps;
    };
    for (Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        auto* demon = make<EnemyAkuma>("EnemyAkuma", {0, 0, 0});
        // Exactly maxHp / 2 still belongs to the upper band; the next test takes one life less and
        // gets the roll.
        demon->hp = demon->maxHp / 2;
        random.script = {1, c.jumpDraw};
        demon->move();
        // An empty script shows that the move used both draws, the side first and then the jump.
        EXPECT_TRUE(random.script.empty());
        EXPECT_FLOAT_EQ(demon->getSeqMove()->duration(), 1 + 0.5f + 2);
        // The last step runs from 1.5 s to 3.5 s, so 2.5 s is its middle. On a jump the demon is
        // more than 1 above her line there, otherwise it is still on the ground.
        seconds(2.5f);  // halfway through the last step
        float y = demon->transform().position().y;
        EXPECT_EQ(y > GIRL_AT.y + 1, c.jumps) << c.jumpDraw;
        seconds(1.1f);
        EXPECT_NEAR(x(demon), GIRL_AT.x + 1, 1e-3);  // beside her, on its own side
        EXPECT_NEAR(demon->transform().position().y, GIRL_AT.y, 1e-3);
    }
}

TEST_F(EnemyKindsTest, DemonBelowHalfRollsAndDropsMiceInHardMode) {
    for (bool hard : {false, true}) {
        data.gameManager().modeHard = hard;
        battle.created.clear();
        auto* demon = make<EnemyAkuma>("EnemyAkuma", {0, 0, 0});
        demon->hp = demon->maxHp / 2 - 1;
        random.script = {0};
        demon->move();
        EXPECT_FLOAT_EQ(x(demon), -10);
        seconds(4.5f);
        // It ends at x = 1 although this roll starts from the left edge.
        EXPECT_NEAR(x(demon), 1, 1e-3);
        EXPECT_NEAR(demon->transform().position().y, -3, 1e-3);
        EXPECT_EQ(battle.created.size(), hard ? 2u : 0u);
    }
}

// When the same side is drawn a second time in a row, the start is flipped to the other one. For
// 1, 1, 1 the starts are 8, then -8 instead of a second 8, then 8 again, since the flip also
// starts the count over.
TEST_F(EnemyKindsTest, ButlerStartSidesNeverRunThreeTimesOnOneSide) {
    struct Case {
        std::vector<int> draws;  // 1 = right, 0 = left
        std::vector<float> xs;
    };
    for (const Case& c :
         {Case{{0, 0}, {-8, 8}}, Case{{0, 1, 0, 0}, {-8, 8, -8, 8}}, Case{{1, 1, 1}, {8, -8, 8}}}) {
        auto* butler = make<EnemyButler>("EnemyButler", {0, -10, 0});
        random.script.assign(c.draws.begin(), c.draws.end());
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_FLOAT_EQ(butler->chooseStart().x, c.xs[i]) << "start " << i;
            EXPECT_LT(std::abs(butler->moveDireCnt), 2);
        }
    }
}

TEST_F(EnemyKindsTest, ButlerFirstRunWaitsAndHardModeIsFaster) {
    for (bool hard : {false, true}) {
        data.gameManager().modeHard = hard;
        auto* butler = make<EnemyButler>("EnemyButler", {0, -10, 0});
        random.script = {0};
        butler->move();
        EXPECT_FLOAT_EQ(x(butler), -8);
        EXPECT_FALSE(butler->initWaitFlag);
        float pathWait = hard ? 0.5f : 1.5f;
        // The first run adds up to 9 s, or 8 s with the shorter hard mode wait. duration() doesn't
        // include the time scale, so in hard mode those 8 s play in about 6.7 s. Later runs are 1
        // s shorter, because initWaitFlag has been cleared.
        EXPECT_FLOAT_EQ(butler->getSeqMove()->duration(),
                        1 + 0.5f + 0.5f + 0.5f + 1 + 1 + 1 + pathWait + 2);
        EXPECT_FLOAT_EQ(butler->getSeqMove()->timeScale(), hard ? 1.2f : 1.0f);
        butler->move();  // no first wait any more
        EXPECT_FLOAT_EQ(butler->getSeqMove()->duration(),
                        0.5f + 0.5f + 0.5f + 1 + 1 + 1 + pathWait + 2);
    }
}

TEST_F(EnemyKindsTest, ButlerCallsABatOnEachSideAndEndsBesideHer) {
    auto* butler = make<EnemyButler>("EnemyButler", {0, -10, 0});
    random.script = {1};
    butler->move();
    // A first run lasts 9 s in normal mode; the rest is margin.
    seconds(9.2f);
    EXPECT_EQ(battle.created, (std::vector<EventEnemy::EnemyId>{EventEnemy::EnemyId::Bat,
                                                                EventEnemy::EnemyId::Bat}));
    EXPECT_NEAR(x(butler), 1, 1e-3);
    EXPECT_NEAR(butler->transform().position().y, -3, 1e-3);
    // The bats it called are on their way, traced like any other enemy.
    EXPECT_EQ(lines("enemy").size(), 2u);
}

TEST_F(EnemyKindsTest, MouseRunsBackAndForthAcrossHerLine) {
    Enemy* mouse = make("EnemyMouse", {-10, -4, 0});
    mouse->move();
    struct Stop {
        float at;
        float x;
        bool facesRight;
    };
    float last = 0;
    // Sampled while it stands still: in, across and turned, back and turned, in again.
    for (Stop s : {Stop{2.0f, -8, true}, Stop{4.0f, 10, false}, Stop{5.5f, 8, false},
                   Stop{7.6f, -10, true}, Stop{9.2f, -8, true}}) {
        // The stops are given as times from the start, so only the difference to the previous one
        // is played.
        seconds(s.at - last);
        last = s.at;
        EXPECT_NEAR(x(mouse), s.x, 1e-3) << "at " << s.at;
        EXPECT_NEAR(mouse->transform().position().y, GIRL_AT.y, 1e-3) << "at " << s.at;
        EXPECT_EQ(spriteScaleX(mouse) > 0, s.facesRight) << "at " << s.at;
    }
}
