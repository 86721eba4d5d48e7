/*
 * Drives one enemy with scripted random draws and simulated time, and checks which action its
 * remaining life selects, how it moves, and what its shock wave, its break and its carry-off do.
 * move() draws an action where the life band offers a choice, then a side, and builds a tween
 * sequence that seconds() and frames() play. The battle object records shakes, forced damage and
 * created enemies for the expectations. Draws must be scripted before the call that consumes them,
 * and tweens are killed between loop passes so that an earlier machine cannot act or draw during
 * the next.
 */
#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "enemies/EnemyAutomata.h"

using namespace enemytest;
using engine::Vec3;
using Id = EventEnemy::EnemyId;

namespace {

class EnemyAutomataTest : public EnemyWorld {
  protected:
    // Both fields must be set before move(), which reads them. The first wait is off by default so
    // that the timings in most tests start at the action itself.
    EnemyAutomata* machine(int hp, bool firstWait = false) {
        auto* m = make<EnemyAutomata>("EnemyAutomata", {0, -3, 0});
        m->hp = hp;
        m->initWaitFlag = firstWait;
        return m;
    }
    // Filtering by uid keeps actions of machines from earlier loop passes out of the list, since
    // they remain in the trace.
    std::vector<std::string> actions(int uid) const {
        std::vector<std::string> out;
        for (const auto& l : lines("enemy_action")) {
            if (l["uid"] == uid) out.push_back(l["action"]);
        }
        return out;
    }
    int gears() const {
        return static_cast<int>(std::count(battle.created.begin(), battle.created.end(), Id::Gear));
    }
    float x(Enemy* en) const { return en->transform().position().x; }
};

}  // namespace

// From 70 % up the machine always stamps and draws only a side. From 50 % it chooses stamp or
// leap, from 30 % shock wave or leap, and below that among wave, stamp and leap. Each edge belongs
// to the upper band: 2800 still needs one draw, 2799 needs two.
TEST_F(EnemyAutomataTest, LifeBandsAtTheirEdges) {
    struct Case {
        int hp;                  // of 4000
        std::vector<int> draws;  // the action's draw (if any), then the side
        const char* action;
    };
    // 70 % is 2800, 50 % is 2000, 30 % is 1200.
    for (const Case& c :
         {Case{4000, {1}, "stamp"}, Case{2800, {1}, "stamp"}, Case{2799, {0, 1}, "stamp"},
          Case{2799, {1, 1}, "leap"}, Case{2000, {1, 1}, "leap"}, Case{1999, {0, 1}, "shock_wave"},
          Case{1999, {1, 1}, "leap"}, Case{1200, {0, 1}, "shock_wave"},
          Case{1199, {0, 1}, "shock_wave"}, Case{1199, {1, 1}, "stamp"},
          Case{1199, {2, 1}, "leap"}}) {
        auto* m = machine(c.hp);
        // The hp values in the cases are shares of this maximum, so a different one would shift
        // every band.
        ASSERT_EQ(m->maxHp, 4000);
        random.script = {c.draws.begin(), c.draws.end()};
        random.asked.clear();
        m->move();
        // A leftover draw would mean the machine made fewer choices than its band calls for.
        EXPECT_TRUE(random.script.empty()) << c.hp;
        EXPECT_EQ(actions(m->uid), std::vector<std::string>{c.action}) << c.hp;
        if (c.draws.size() == 2) {
            // The upper bound is exclusive: (0, 2) yields 0 or 1, and (0, 3) adds the third action
            // below 30 %.
            int top = c.hp < 1200 ? 3 : 2;
            EXPECT_EQ(random.asked.front(), std::make_pair(0, top)) << c.hp;
        }
        tweens.killAll();
    }
}

TEST_F(EnemyAutomataTest, WaitsThreeSecondsBeforeItsFirstActionOnly) {
    auto* m = machine(4000, true);
    random.script = {1};
    m->move();
    // Three seconds of waiting plus four stamps of 1.5 s make 9 s; after the break the same walk
    // lasts 6 s.
    EXPECT_FLOAT_EQ(m->getSeqMove()->duration(), 3 + 4 * 1.5f);
    frames(1);  // started
    m->actionCancel();
    seconds(1.05f);  // the break ends with a fresh move()
    EXPECT_FLOAT_EQ(m->getSeqMove()->duration(), 4 * 1.5f);
}

TEST_F(EnemyAutomataTest, StampSpeedByLife) {
    struct Case {
        float life, speed;
    };
    for (Case c : {Case{45, 1.4f}, Case{49.9f, 1.4f}, Case{50, 1.2f}, Case{75, 1.2f},
                   Case{79.9f, 1.2f}, Case{80, 1}, Case{85, 1}}) {
        // Life is a percentage here: 1.4 below 50, 1.2 from 50 up to but not including 80, and 1
        // from 80.
        EXPECT_FLOAT_EQ(EnemyAutomata::stampSpeed(c.life), c.speed) << c.life;
    }
    // The stamps it really makes at those lives: 85 % and 75 % always stamp; at 25 % a draw of 1.
    struct Built {
        int hp;
        std::vector<int> draws;
        float speed;
    };
    for (const Built& b :
         {Built{3400, {1}, 1}, Built{3000, {1}, 1.2f}, Built{1000, {1, 1}, 1.4f}}) {
        auto* m = machine(b.hp);
        random.script = {b.draws.begin(), b.draws.end()};
        m->move();
        EXPECT_EQ(actions(m->uid), std::vector<std::string>{"stamp"});
        // The speed is a time scale on the sequence, so duration() still reports unscaled time: at
        // 1.4 a 6 s walk finishes in about 4.3 s.
        EXPECT_FLOAT_EQ(m->getSeqMove()->timeScale(), b.speed) << b.hp;
    }
}

TEST_F(EnemyAutomataTest, StampWalksInFromItsEdgeAndStopsJustShortOfTheMiddle) {
    for (int sideDraw : {0, 1}) {
        auto* m = machine(4000);
        random.script = {sideDraw};
        // The shake counter runs on across both passes, so only the difference counts.
        int shakes = battle.smallShakes;
        m->move();
        float from = sideDraw == 0 ? -10.0f : 10.0f;
        EXPECT_FLOAT_EQ(x(m), from);
        // move() places the machine at its edge at once, but the pose changes only when the
        // sequence starts to play.
        EXPECT_EQ(m->pose().current(), "");
        seconds(0.1f);
        EXPECT_EQ(m->pose().current(), "stamp");
        seconds(6.0f);
        // By now 6.1 s have passed, just over the four stamps. The machine rests 0.1 on the side
        // it came from, having covered 9.9 units.
        EXPECT_NEAR(x(m), from > 0 ? 0.1f : -0.1f, 1e-3);
        EXPECT_NEAR(m->transform().position().y, -3, 1e-3);
        EXPECT_EQ(battle.smallShakes - shakes, 4);
        tweens.killAll();
    }
}

TEST_F(EnemyAutomataTest, ShockWaveHurtsTheGirlUnderHerUmbrella) {
    struct Case {
        bool hard;
        int damage;
    };
    for (Case c : {Case{false, 10}, Case{true, 15}}) {
        data.gameManager().modeHard = c.hard;
        battle.forcedDamage.clear();
        girl->fullCare();
        // Raised again in each pass, because the previous wave left her in the Normal state.
        girl->switchKasa();
        ASSERT_EQ(girl->girlState, Girl::GirlState::Kasa);
        int before = girl->hp;
        auto* m = machine(1800);    // 45 %: a draw of 0 makes the wave
        random.script = {0, 1, 1};  // wave, from the right, (hard) no gear
        m->move();
        // Sums the steps up to the impact: 3.6 s in normal mode and 3.4 s in hard mode. The checks
        // sit 0.05 s either side of it.
        float hit = 0.5f + (c.hard ? 2.3f : 2.5f) + 0.5f + 0.1f;
        seconds(hit - 0.05f);
        EXPECT_TRUE(battle.forcedDamage.empty());
        int big = battle.bigShakes;
        seconds(0.1f);
        EXPECT_EQ(battle.forcedDamage, std::vector<int>{c.damage});
        EXPECT_EQ(battle.bigShakes, big + 1);
        seconds(0.5f);
        EXPECT_EQ(girl->hp, before - c.damage) << "taken though she held her umbrella";
        EXPECT_EQ(girl->girlState, Girl::GirlState::Normal);
        // It steps back and goes on by itself.
        EXPECT_EQ(actions(m->uid).size(), 2u);
        tweens.killAll();
    }
}

TEST_F(EnemyAutomataTest, HardShockWaveDropsAGearBesideItWhenTheDrawSaysSo) {
    data.gameManager().modeHard = true;
    for (int gearDraw : {0, 1}) {
        battle.created.clear();
        auto* m = machine(1800);
        // The third draw is made in hard mode only for the gear: 0 drops it, 1 does not.
        random.script = {0, 1, gearDraw};
        m->move();
        // Just past the hard-mode impact at 3.4 s.
        seconds(3.45f);
        EXPECT_EQ(gears(), gearDraw == 0 ? 1 : 0);
        tweens.killAll();
    }
}

TEST_F(EnemyAutomataTest, BreakDropsAGearBelowNinetyPercentEveryTimeInHardModeHalfTheTimeInNormal) {
    struct Case {
        bool hard;
        int hp;    // of 4000; 90 % is 3600
        int draw;  // -1: no draw is made
        bool gear;
    };
    for (Case c :
         {Case{true, 3599, 0, true}, Case{true, 2000, 0, true}, Case{true, 100, 0, true},
          Case{true, 3600, -1, false}, Case{true, 4000, -1, false}, Case{false, 3599, 0, true},
          Case{false, 3599, 1, false}, Case{false, 3600, -1, false}}) {
        data.gameManager().modeHard = c.hard;
        battle.created.clear();
        random.asked.clear();
        auto* m = machine(c.hp);
        m->transform().setPosition({3, -3, 0});
        frames(1);  // started, with full life
        // Set again because the first frame starts the machine with full life; otherwise no case
        // would be below 90 %.
        m->hp = c.hp;
        random.script.clear();
        if (c.draw >= 0) random.script = {c.draw};
        m->actionCancel();
        if (c.draw < 0) {
            EXPECT_TRUE(random.asked.empty());
        } else {
            ASSERT_EQ(random.asked.size(), 1u);
            // Hard mode draws from (0, 1), which can only give 0, so the gear is certain; normal
            // mode draws from (0, 2), an even chance. At 90 % or more no draw is made.
            EXPECT_EQ(random.asked[0], std::make_pair(0, c.hard ? 1 : 2));
        }
        seconds(0.55f);
        EXPECT_EQ(gears(), c.gear ? 1 : 0) << c.hard << " " << c.hp;
        tweens.killAll();
    }
}

TEST_F(EnemyAutomataTest, CarryOffStampsHerOffItsOwnEdge) {
    for (bool hard : {false, true}) {
        data.gameManager().modeHard = hard;
        auto* m = machine(4000);
        // This is where a stamp from the right ends, with the machine facing left.
        m->transform().setPosition({0.1f, -3, 0});
        m->dire = -1;
        m->actionGirlBind();
        EXPECT_FLOAT_EQ(m->getSeqMove()->duration(), 5 * 1.5f);
        EXPECT_FLOAT_EQ(m->getSeqMove()->timeScale(), hard ? 2 : 1);
        // Five stamps of 1.5 s take 7.5 s, or 3.75 s at the doubled speed of hard mode; the extra
        // 0.1 s lets the last one finish.
        seconds(7.6f / (hard ? 2 : 1));
        // It goes back to the right, the side it came from, although dire is -1.
        EXPECT_NEAR(x(m), 12, 1e-3);
        // She is let go before the next pass has another machine bind her.
        m->unBindGirl();
        tweens.killAll();
    }
}
