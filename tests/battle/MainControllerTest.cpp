/*
 * Plays short event lists through the battle's director and judges them by the run's log, which
 * records what fired, on which frame and at what time. Events are taken in order, and an event's
 * time holds back the one after it; an enemy layer that must be empty or a boss gate can hold the
 * list longer. Tests that compare several runs tear the fixture down and set it up again between
 * them.
 */
#include "BattleRunFixture.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace {
constexpr int BAT = 2;
constexpr int AKUMA = 1;
}  // namespace

// The line asks for 3 seconds, but in the wrong mode none of them are waited out: the marker's
// event has to come exactly one frame later.
TEST_F(BattleRun, StoryLineOfTheOtherModeCostsOneFrame) {
    start({story("hard_only", 3, 2), trigger("marker")});
    step(0.5f);
    auto ev = events("event");
    ASSERT_GE(ev.size(), 2u);
    EXPECT_EQ(ev[1]["f"].get<int>(), ev[0]["f"].get<int>() + 1);
    EXPECT_TRUE(events("story").empty());
}

TEST_F(BattleRun, NextButtonOnlyOutsideTheFightAtNormalSpeed) {
    struct Case {
        const char* name;
        bool fight, quick, shown;
    } cases[] = {{"story", false, false, true},
                 {"fight", true, false, false},
                 {"quick", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh run. Tearing down first keeps the calls paired, as GoogleTest
        // has already set the fixture up and tears it down once more at the end.
        TearDown();
        SetUp();
        std::vector<nlohmann::json> ev;
        if (c.fight) ev.push_back(trigger("battle_start"));
        ev.push_back(story("c01_001", 6));
        ev.push_back(trigger("marker", 1000));  // no clear (it ends fast-forward) in sight
        start(ev);
        if (c.quick) director()->quickEvent();
        engine::Button* next = director()->btnNext;
        bool everShown = false;
        // Looks at every frame, so a button that shows for a single one already fails the fight
        // and quick cases.
        for (int i = 0; i < 60 * 3; ++i) {
            step(STEP);
            everShown |= next->gameObject()->activeInHierarchy() && next->interactable();
        }
        EXPECT_EQ(everShown, c.shown);
    }
}

TEST_F(BattleRun, TriggerWaitsForAnEmptyEnemyLayer) {
    start({enemy(BAT, -9, 1, 0.1f, 0, false, false), trigger("marker", 0, BAT)});
    step(3);
    EXPECT_EQ(first("trigger", "id", "marker"), nullptr);
    engine::GameObject* layer = director()->enemyLayer;
    ASSERT_EQ(layer->transform().childCount(), 1);
    rt->engine().destroy(layer->transform().child(0)->gameObject());
    // A destroyed enemy stays in the layer until the flush. Flushing here fixes the frame on which
    // the layer becomes empty, and the trigger must fire on the very next one.
    rt->engine().flushDestroyed();
    uint64_t emptySince = rt->engine().time().frameCount();
    step(STEP);
    const auto* fired = first("trigger", "id", "marker");
    ASSERT_NE(fired, nullptr);
    EXPECT_EQ((*fired)["f"].get<uint64_t>(), emptySince + 1);
}

TEST_F(BattleRun, HardOnlyEnemyStillAdvancesTheTimelineInNormalMode) {
    start({enemy(BAT, -9, 1, 2, 0, true), trigger("marker")});
    step(3);
    EXPECT_TRUE(events("enemy").empty());
    const auto* fired = first("trigger", "id", "marker");
    ASSERT_NE(fired, nullptr);
    // The skipped enemy's 2 seconds still pass, so the marker comes after them and not at once.
    EXPECT_NEAR((*fired)["t"].get<double>(), 2.1, 0.05);
}

// A life of 0 in the event means the template's own, which hard mode raises by a fifth; a life of
// 50 stays 50 in both modes.
TEST_F(BattleRun, HardModeScalesTemplateLifeButNotAnEventsLife) {
    auto lifeOf = [&](bool hard, int hp) {
        TearDown();
        SetUp();
        start({enemy(BAT, -9, 1, 1, hp, false, false)}, hard);
        step(0.5f);
        auto e = events("enemy");
        // With no enemy logged, -1 makes the check for a base above 0 fail.
        return e.empty() ? -1 : e[0]["maxHp"].get<int>();
    };
    int base = lifeOf(false, 0);
    ASSERT_GT(base, 0);
    // The cast drops the fraction, so a base of 24 would give 28, not 29.
    EXPECT_EQ(lifeOf(true, 0), static_cast<int>(static_cast<float>(base) * 1.2f));
    EXPECT_EQ(lifeOf(false, 50), 50);
    EXPECT_EQ(lifeOf(true, 50), 50);
}

TEST_F(BattleRun, LastEventIsHandledAgainWhenTheClearStarts) {
    start({trigger("marker", 0.5f)});
    step(1.5f);
    auto fired = events("trigger");
    const auto* clear = first("clear");
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ((*clear)["route"], "ShopScene");
    ASSERT_GE(fired.size(), 2u);
    // The first firing is the trigger's own turn; the second must share its frame with the clear.
    EXPECT_EQ(fired[1]["f"], (*clear)["f"]);
}

TEST_F(BattleRun, ContinueSkipsToItsCheckpointWithoutTheSkippedEffects) {
    start({story("c01_001", 3), enemy(BAT, -9, 1, 1), trigger("battle_start", 0.5f, 0, "cp"),
           trigger("marker")},
          false, "cp");
    step(6);
    EXPECT_TRUE(events("story").empty());
    EXPECT_TRUE(events("enemy").empty());
    auto ev = events("event");
    ASSERT_FALSE(ev.empty());
    // Indices start at 0, so 2 is the battle_start that carries the checkpoint's name, with the
    // story line and the enemy passed over.
    EXPECT_EQ(ev[0]["index"], 2);
    EXPECT_NE(first("trigger", "id", "marker"), nullptr);
    EXPECT_NE(first("sun_light"), nullptr);  // the sun dropped in and lit up first
}

TEST_F(BattleRun, FastForwardRunsTheTimelineAndTheFightEndsIt) {
    start({story("c01_001", 10), trigger("battle_start"), trigger("marker", 10)});
    director()->quickEvent();
    // At normal speed half a second would not get past the 10 second story line, so battle_start
    // firing shows that the timeline itself ran fast.
    step(0.5f);  // 12.5 s of game time
    const auto* begun = first("trigger", "id", "battle_start");
    ASSERT_NE(begun, nullptr);
    auto scales = events("timescale");
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_EQ(scales[0]["value"], 25.0);
    EXPECT_EQ(scales[1]["value"], 1.0);
    EXPECT_EQ(rt->engine().time().timeScale(), 1.0f);
}

TEST_F(BattleRun, UnreadableChapterGoesBackToChapterSelect) {
    // The text breaks off inside its list and cannot be parsed; it must be in place before the
    // battle loads the chapter.
    rt->resources().putText("Chapter/Chapter01", "{\"eventInfoList\": [ {\"type\": ");
    rt->startBattle("Chapter01", false);
    for (int i = 0; i < 90; ++i) step(STEP);
    const auto* load = first("load", "name", "ChapterScene");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ((*load)["fade"], 1.0);
    EXPECT_TRUE(events("event").empty());
}

// If a missing boss counted as beaten, the marker would fire. The gate must go by the last life it
// saw, which was undamaged.
TEST_F(BattleRun, BossGateReadsTheLastLifeOfABossThatIsGone) {
    start({enemy(AKUMA, 10, -2, 0.5f, 40, false, false, true),
           {{"type", 500}, {"nextEventTime", 0.1}, {"eventBoss", {{"damagePer", 50}}}},
           trigger("marker")});
    step(1);
    Enemy* boss = director()->currentBoss();
    ASSERT_NE(boss, nullptr);
    rt->engine().destroy(boss->gameObject());  // gone at full life: the gate still holds
    step(1);
    EXPECT_EQ(first("trigger", "id", "marker"), nullptr);
}
