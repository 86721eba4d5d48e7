/*
 * Checks the wolf boss: which action its life band gives, from which edge it enters, when it calls
 * dogs, and how it reacts to a break or to carrying the girl off. Tests set hp out of 3500, script
 * the draws, call move() and then compare positions and trace lines at chosen moments. In most
 * bands the one draw picks the edge, 0 for the right and 1 for the left; below 30 % a draw for the
 * action comes before it. A script in the wrong order therefore changes the action, not just the
 * side.
 */
#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "enemies/EnemyWolfBoss.h"

using namespace enemytest;
using engine::Vec3;

namespace {

class EnemyWolfBossTest : public EnemyWorld {
  protected:
    EnemyWolfBoss* wolf(int hp, bool firstWait = false) {
        auto* w = make<EnemyWolfBoss>("EnemyWalfBoss", {0, -2.5f, 0});
        w->hp = hp;
        // Off by default, so that the times in a test count from the action itself and not from
        // the opening wait.
        w->initWaitFlag = firstWait;
        return w;
    }
    std::vector<std::string> actions(int uid) const {
        std::vector<std::string> out;
        for (const auto& l : lines("enemy_action")) {
            if (l["uid"] == uid) out.push_back(l["action"]);
        }
        return out;
    }
    // The x where every dog was called (its "enemy" line, written before it starts), in order.
    std::vector<float> dogStarts() const {
        std::vector<float> out;
        for (const auto& l : lines("enemy")) {
            if (l["kind"] == "EnemyDog") out.push_back(l["x"]);
        }
        return out;
    }
    float x(Enemy* en) const { return en->transform().position().x; }
};

}  // namespace

TEST_F(EnemyWolfBossTest, LifeBandsAtTheirEdges) {
    struct Case {
        int hp;  // of 3500
        std::vector<int> draws;
        const char* action;
    };
    // 75 % is 2625, 50 % is 1750, 30 % is 1050; below 30 a draw of 1 leaps and 0 runs in.
    for (const Case& c : {Case{3500, {1}, "run_in"}, Case{2625, {1}, "run_in"},
                          Case{2624, {1}, "leap_over"}, Case{1750, {1}, "leap_over"},
                          Case{1749, {1}, "dogs_charge"}, Case{1050, {1}, "dogs_charge"},
                          Case{1049, {1, 1}, "leap_over"}, Case{1049, {0, 1}, "run_in"}}) {
        auto* w = wolf(c.hp);
        ASSERT_EQ(w->maxHp, 3500);
        random.script = {c.draws.begin(), c.draws.end()};
        w->move();
        // An empty script proves the second draw was taken too. At 1049, which is 29.97 %, {0, 1}
        // means run in, then from the left.
        EXPECT_TRUE(random.script.empty()) << c.hp;
        EXPECT_EQ(actions(w->uid), std::vector<std::string>{c.action}) << c.hp;
    }
}

TEST_F(EnemyWolfBossTest, WaitsTwoSecondsBeforeItsFirstActionOnly) {
    auto* w = wolf(3500, true);
    random.script = {1};
    w->move();
    EXPECT_FLOAT_EQ(w->getSeqMove()->duration(), 2 + 3);
    // The first move() has used up the wait flag, so this sequence is the 3 s run alone.
    random.script = {1};
    w->move();
    EXPECT_FLOAT_EQ(w->getSeqMove()->duration(), 3);
}

TEST_F(EnemyWolfBossTest, EntersFromEitherEdgeAndRunsInBesideHer) {
    struct Case {
        int draw;
        float startX, endX;
    };
    for (Case c : {Case{0, 12, 1}, Case{1, -12, -1}}) {
        auto* w = wolf(3500);
        random.script = {c.draw};
        w->move();
        EXPECT_FLOAT_EQ(x(w), c.startX);
        EXPECT_EQ(w->dire, c.startX > 0 ? -1 : 1);
        seconds(3.1f);
        EXPECT_NEAR(x(w), c.endX, 1e-3);
        EXPECT_NEAR(w->transform().position().y, w->baseY, 1e-3);
    }
}

TEST_F(EnemyWolfBossTest, LeapOverFromTheRightLandsAtMinusEightTurnsAndRushesToMinusOne) {
    // 2000 of 3500 is 57 %, inside the leap band, so the single draw is the edge.
    auto* w = wolf(2000);
    random.script = {0};  // from the right, facing left
    w->move();
    EXPECT_EQ(w->dire, -1);
    seconds(0.5f + 1.02f);
    EXPECT_NEAR(x(w), -8, 1e-3);
    EXPECT_EQ(w->dire, 1);  // turned about where it landed
    EXPECT_GT(w->sprites->transform().localScale().x, 0);
    EXPECT_EQ(w->pose().current(), "run");
    // The rush covers the 7 units from -8 to -1 within this second.
    seconds(1.0f);
    EXPECT_NEAR(x(w), -1, 1e-3);  // behind her
    EXPECT_NEAR(w->transform().position().y, w->baseY, 1e-3);
    EXPECT_EQ(w->pose().current(), "");
}

TEST_F(EnemyWolfBossTest, MiddleBandCallsDogsFiveSecondsApartThenCharges) {
    struct Case {
        bool hard;
        std::vector<float> first, second;  // where the dogs of each call are called
    };
    for (const Case& c : {Case{false, {-12}, {12}}, Case{true, {-12, 12}, {12, -12}}}) {
        data.gameManager().modeHard = c.hard;
        battle.created.clear();
        trace.clear();
        auto* w = wolf(1400);  // 40 %
        random.script = {1};   // the charge comes from the left
        w->move();
        // Counted from move(), the calls come at 0 and 5 s, the charge sets off at 10 s and is
        // beside her by 14 s. The checks fall at 0.05, 4.95, 5.05, 9.9, 10.2 and 14 s, close on
        // either side of those moments.
        seconds(0.05f);
        EXPECT_EQ(dogStarts(), c.first) << c.hard;
        seconds(4.9f);
        EXPECT_EQ(dogStarts().size(), c.first.size()) << "nothing more before 5 s";
        seconds(0.1f);
        std::vector<float> both = c.first;
        both.insert(both.end(), c.second.begin(), c.second.end());
        // The first dog comes from the wolf's own edge and the second call starts at the opposite
        // one. Hard mode uses both edges per call, so only the order is swapped.
        EXPECT_EQ(dogStarts(), both) << c.hard;
        seconds(4.85f);
        EXPECT_FLOAT_EQ(x(w), -12) << "it waits off screen until 5 s after the second call";
        seconds(0.3f);
        EXPECT_GT(x(w), -12);
        seconds(3.8f);
        EXPECT_NEAR(x(w), -1, 1e-3);
        tweens.killAll();
    }
}

TEST_F(EnemyWolfBossTest, BelowThirtyInHardModeOneMoreDogFromTheLeftAfterFourSeconds) {
    for (bool hard : {false, true}) {
        data.gameManager().modeHard = hard;
        trace.clear();
        auto* w = wolf(1000);    // 28.6 %
        // The first 0 picks the run and the second the right edge, so the hard-mode dog at -12
        // comes from the side opposite the wolf.
        random.script = {0, 0};  // run in from the right
        w->move();
        // The dog is due at 7 s, 3 s of run and 4 s more; the checks fall at 6.9 and 7.1 s.
        seconds(3 + 4 - 0.1f);
        EXPECT_TRUE(dogStarts().empty());
        seconds(0.2f);
        EXPECT_EQ(dogStarts(), hard ? std::vector<float>{-12} : std::vector<float>{}) << hard;
        tweens.killAll();
    }
}

TEST_F(EnemyWolfBossTest, BreakThrowsItOffItsSideAndCarryOffIsTwoSeconds) {
    auto* w = wolf(3500);
    random.script = {0};
    w->move();
    seconds(3.1f);  // beside her at x = 1
    w->actionCancel();
    seconds(0.95f);
    EXPECT_GT(x(w), 9);  // thrown off to the right
    // The script is used up by now, so the edge comes from the seeded generator; the check on the
    // absolute value accepts 12 or -12.
    seconds(0.1f);
    // The break ends with a fresh move() from a random edge.
    EXPECT_GT(std::abs(x(w)), 11);
    // One line is the run before the break, the other the move that follows it.
    EXPECT_EQ(actions(w->uid).size(), 2u);
    tweens.killAll();
    // Put back by hand, so that the carry-off is tested from the normal state and not from what
    // the break left.
    w->enemyState = Enemy::EnemyState::Normal;
    w->actionGirlBind();
    EXPECT_FLOAT_EQ(w->getSeqMove()->duration(), 2);
    w->unBindGirl();
}
