/*
 * Plays whole headless battles and checks how each one ends: cleared, lost, or left through the
 * stop dialog. A test writes the stored preferences, starts a chapter of its own events, steps the
 * frames, and then compares the trace lines ("clear", "gameover", "load", "drop") with what was
 * stored. The tables call restart() before each case, so neither preferences nor trace lines pass
 * from one case to the next. An event timed at 1000 s keeps a battle open, because a chapter is
 * cleared once its event list has run out.
 */
#include <fmt/format.h>

#include <algorithm>

#include "BattleRunFixture.h"
#include "battle/Girl.h"
#include "battle/StatusPanel.h"
#include "data/GameState.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr int BAT = 2;

// Trace times are in seconds, so the difference between two lines can be compared directly with a
// delay.
double at(const nlohmann::json& line) {
    return line["t"].get<double>();
}

}  // namespace

// Chapter01 leads to the shop, Chapter07 to the epilogue with a fade of 3, Chapter03 to the review
// screen until a review was clicked, and otherwise to the ad scene. The mode played does not
// change the route. It counts as a first clear unless the normal mode was cleared before, so a
// hard clear without one is still a first clear.
TEST_F(BattleRun, ClearRoutesByChapterAndStoresTheRankOfTheMode) {
    struct Case {
        const char* id;
        bool hard;
        bool reviewClicked;
        bool normalClearedBefore;
        const char* route;
        float fade;
        bool firstClear;
    } cases[] = {
        {"Chapter01", false, false, false, "ShopScene", 1, true},
        {"Chapter01", true, false, false, "ShopScene", 1, true},
        {"Chapter07", false, false, false, "EpilogueScene", 3, true},
        {"Chapter07", true, false, true, "EpilogueScene", 3, false},
        {"Chapter03", false, false, false, "ReviewScene", 1, true},
        {"Chapter03", true, false, true, "ReviewScene", 1, false},
        {"Chapter03", false, true, false, "InterAdScene", 1, true},
        {"Chapter03", true, true, false, "InterAdScene", 1, true},
        {"Chapter02", false, false, false, "InterAdScene", 1, true},
        {"Chapter02", true, false, false, "InterAdScene", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.hard ? " hard" : " normal") +
                     (c.reviewClicked ? " reviewed" : ""));
        restart();
        if (c.reviewClicked) rt->gameState().prefUtils().saveReviewClicked(1);
        if (c.normalClearedBefore) rt->gameState().prefUtils().saveChapterClearRank(c.id, 1);
        startAs(c.id, {trigger("marker", 0.2f)}, c.hard);
        // Lowered after the start, so that finding it raised at the end proves the clear did it.
        rt->gameState().gameManager().userSendFlg = false;
        // Up to the clear only: chapter select, where the route falls back to, consumes the
        // first-clear and send flags.
        for (int i = 0; i < 60 && !first("clear"); ++i) step(STEP);
        const auto* clear = first("clear");
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ((*clear)["chapterId"], c.id);
        EXPECT_EQ((*clear)["hard"], c.hard);
        EXPECT_EQ((*clear)["route"], c.route);
        const auto* load = first("load");
        ASSERT_NE(load, nullptr);
        EXPECT_EQ((*load)["name"], c.route);
        EXPECT_EQ((*load)["fade"].get<float>(), c.fade);
        // A hard clear leaves the normal rank alone: it stays 0 if normal was never cleared, and
        // stays 1 if it was. A normal clear sets it to 1.
        EXPECT_EQ(rt->gameState().prefUtils().loadChapterClearRank(c.id),
                  c.hard && !c.normalClearedBefore ? 0 : 1);
        EXPECT_EQ(rt->gameState().prefUtils().loadHardChapterClearRank(c.id), c.hard ? 1 : 0);
        // The result key takes 1 for normal and 2 for hard. Only the key of the mode played may
        // exist afterwards, so a hard clear never fills in the normal result.
        EXPECT_TRUE(rt->prefs().hasKey(PrefUtils::getChapterResultKey(c.id, c.hard ? 2 : 1)));
        EXPECT_FALSE(rt->prefs().hasKey(PrefUtils::getChapterResultKey(c.id, c.hard ? 1 : 2)));
        EXPECT_EQ(rt->gameState().gameManager().currentChapterFirstClear, c.firstClear);
        EXPECT_TRUE(rt->gameState().gameManager().currentChapterClear);
        EXPECT_TRUE(rt->gameState().gameManager().userSendFlg);  // the cloud record is due again
    }
}

// Every battle entered starts its run record, a continue counts into it, and a clear merges
// with the stored best instead of writing over it.
TEST_F(BattleRun, ClearsKeepTheBestStoredResultAndCountContinues) {
    // The second number of a result counts continues. Merging keeps the lower number in each
    // place: a stored 0 beats this run's 1, and a run of zeros replaces 3_2_0_1_0_0_0.
    struct Case {
        const char* stored;
        const char* saveId;
        const char* expected;
    } cases[] = {
        {"", "", "0_0_0_0_0_0_0"},
        {"", "c1", "0_1_0_0_0_0_0"},
        {"0_0_0_0_0_0_0", "c1", "0_0_0_0_0_0_0"},
        {"3_2_0_1_0_0_0", "", "0_0_0_0_0_0_0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("stored '") + c.stored + "' save id '" + c.saveId + "'");
        restart();
        // An empty string in the table means nothing is stored, which is how the first two cases
        // reach the clear without an earlier result to merge with.
        if (*c.stored) rt->gameState().prefUtils().saveChapterResult("Chapter02", 1, c.stored);
        // The first event carries the save id "c1". Starting with that id resumes from there and
        // counts one continue, while an empty id starts the chapter afresh.
        startAs("Chapter02", {trigger("marker", 0.1f, 0, "c1"), trigger("marker", 0.2f)}, false,
                c.saveId);
        step(8);  // a continue first drops the sun in again
        ASSERT_NE(first("clear"), nullptr);
        EXPECT_EQ(rt->gameState().prefUtils().loadChapterResult("Chapter02", 1), c.expected);
    }
}

// A boss gate (event type 500) in a chapter that never spawned a boss has no life to wait for. It
// must let the events go on to the clear instead of holding the battle open.
TEST_F(BattleRun, ABossGateWithoutABossPassesAndSaysSo) {
    std::vector<std::string> logged;
    int sink = engine::Log::addSink([&logged](const std::string& l) { logged.push_back(l); });
    startAs("Chapter02",
            {trigger("marker", 0.2f),
             {{"type", 500}, {"nextEventTime", 0.2f}, {"eventBoss", {{"damagePer", 50}}}},
             trigger("marker", 0.2f)});
    step(2);
    // The sink writes into a local vector through a reference, so it has to be removed before that
    // vector goes out of scope.
    engine::Log::removeSink(sink);
    EXPECT_NE(first("clear"), nullptr);
    // The event number in the message counts from 0: the gate is the second event of the list,
    // hence "event 1". It is logged once, not on every frame.
    EXPECT_EQ(
        std::count(logged.begin(), logged.end(), "boss gate without a boss: Chapter02 event 1"), 1);
}

// The marker at 1000 s could not run out within this test, so the clear can only come from the
// trigger itself.
TEST_F(BattleRun, EndingTriggerClearsAtOnce) {
    startAs("Chapter07", {trigger("go_ending"), trigger("marker", 1000)});
    step(0.5f);
    const auto* fired = first("trigger", "id", "go_ending");
    const auto* clear = first("clear");
    ASSERT_NE(fired, nullptr);
    ASSERT_NE(clear, nullptr);
    // Both lines must carry the same "f", so the clear is not put off to a later step.
    EXPECT_EQ((*clear)["f"], (*fired)["f"]);
    EXPECT_EQ((*clear)["route"], "EpilogueScene");
}

// Clearing any chapter but the first and the last starts the daily gift count over on a
// new calendar day (the stored gift time is of an earlier day than the run's clock).
TEST_F(BattleRun, ClearRestartsTheDailyGiftCountOnANewDay) {
    struct Case {
        const char* id;
        int countAfter;
    } cases[] = {{"Chapter01", 3}, {"Chapter07", 3}, {"Chapter04", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        restart();
        rt->prefs().setString(PrefUtils::KEY_LAST_GIFT_TIME, "20260531120000");
        // Starting from 3 tells the two outcomes apart: 3 means the count was left alone, 0 means
        // it was started over.
        rt->gameState().prefUtils().saveGiftGetCnt(3);
        startAs(c.id, {trigger("marker", 0.2f)});
        step(1);
        ASSERT_NE(first("clear"), nullptr);
        EXPECT_EQ(rt->gameState().prefUtils().loadGiftGetCnt(), c.countAfter);
    }
}

// The girl is killed through her own damage tick; the route follows 5 s after her death.
TEST_F(BattleRun, GameOverRoutesByCheckpointAndContinues) {
    // Without a checkpoint the continues do not matter and the route is chapter select. With one,
    // a single continue is enough for the continue screen, and none leads to the game-over screen.
    struct Case {
        const char* name;
        bool checkpoint;
        int continues;
        const char* route;
        bool quick = false;
    } cases[] = {
        {"no checkpoint, continues left", false, 3, "ChapterScene"},
        {"checkpoint, no continues", true, 0, "GameoverScene"},
        {"checkpoint, one continue", true, 1, "ContinueScene"},
        {"checkpoint, many continues", true, 12, "ContinueScene"},
        {"death under fast-forward", true, 1, "ContinueScene", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // A save id on the trigger is what makes a checkpoint; an empty one leaves the battle
        // without any.
        startAs("Chapter02", {trigger("battle_start", 0.2f, 0, c.checkpoint ? "cp" : ""),
                              trigger("marker", 1000)});
        // Written after the battle has started, and it still decides the route: the count is
        // looked up at the game over, not at the start.
        rt->gameState().prefUtils().saveContinueCnt(c.continues);
        step(1);
        Girl* girl = director()->girl;
        ASSERT_NE(girl, nullptr);
        if (c.quick) director()->quickEvent();
        girl->forceDamageGirl(999999);
        for (int i = 0; i < 60 && !first("girl", "state", "Dead"); ++i) step(STEP);
        step(STEP);  // the director sees her dead
        // Her death must end fast-forward as well, so the quick case waits the same 5 s as the
        // others.
        EXPECT_EQ(rt->engine().time().timeScale(), 1.0f);
        EXPECT_FALSE(rt->gameState().gameManager().battleFlg);
        EXPECT_FALSE(director()->btnPause->gameObject()->activeSelf());
        step(7);
        const auto* dead = first("girl", "state", "Dead");
        ASSERT_NE(dead, nullptr);
        auto overs = events("gameover");
        ASSERT_EQ(overs.size(), 1u);
        EXPECT_EQ(overs[0]["route"], c.route);
        auto loads = events("load");
        // One request only: the director must not ask for the scene again on later frames while
        // she stays dead.
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0]["name"], c.route);
        EXPECT_EQ(loads[0]["fade"].get<float>(), 1.0f);
        // The tolerance is two frames and a hair, 2/60 + 0.001 = about 0.034 s, since the director
        // notices the death a frame after it is traced.
        EXPECT_NEAR(at(loads[0]) - at(*dead), 5, 2 * STEP + 1e-3);
    }
}

// Drops from an enemy killed through its damage intake: coins are credited after 1 s, a moon
// (a continue) after 2 s with the continue count pulsing on the status panel.
TEST_F(BattleRun, DropsAreCreditedAfterTheirFlight) {
    struct Case {
        const char* name;
        bool moon;
        int continuesBefore;
        int continuesAfter;
    } cases[] = {
        {"coins", false, 3, 3},
        {"moon", true, 3, 4},
        {"moon at the cap", true, 999, 999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        rt->gameState().prefUtils().saveMoney(40);
        start({enemy(BAT, -5, 2, 0.1f, 0, false, false), trigger("marker", 1000)});
        rt->gameState().prefUtils().saveContinueCnt(c.continuesBefore);
        step(0.5f);
        auto all = enemies();
        ASSERT_EQ(all.size(), 1u);
        Enemy* bat = all[0];
        // A chance of 100 or 0 takes the luck out of the drop, so each case knows which kind it
        // gets.
        bat->dropMoonPer = c.moon ? 100 : 0;
        const int coins = bat->dropMoney;
        ASSERT_GT(coins, 0);
        bat->damage = 999999;

        engine::Text* life = director()->statusPanel->textLife;
        float biggestLife = 0;
        // Four seconds cover the longer flight of 2 s and the pulse after it. The largest scale is
        // kept because the pulse is over by the end.
        for (int i = 0; i < 60 * 4; ++i) {
            step(STEP);
            biggestLife = std::max(biggestLife, life->transform().localScale().x);
        }
        const auto* drop = first("drop");
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ((*drop)["kind"], c.moon ? "moon" : "money");
        // A moon comes instead of the coins, so no money is credited and the store stays at 40. At
        // the cap the credit is still traced and still pulses, but the count remains 999.
        if (c.moon) {
            const auto* credited = first("continues");
            ASSERT_NE(credited, nullptr);
            EXPECT_NEAR(at(*credited) - at(*drop), 2, STEP + 1e-3);
            EXPECT_EQ((*credited)["value"], c.continuesAfter);
            EXPECT_EQ(first("money"), nullptr);
            EXPECT_GT(biggestLife, 1.19f);
            EXPECT_EQ(rt->gameState().prefUtils().loadMoney(), 40);
        } else {
            const auto* credited = first("money");
            ASSERT_NE(credited, nullptr);
            EXPECT_NEAR(at(*credited) - at(*drop), 1, STEP + 1e-3);
            EXPECT_EQ((*credited)["value"], 40 + coins);
            EXPECT_EQ(first("continues"), nullptr);
            EXPECT_FLOAT_EQ(biggestLife, 1);
            EXPECT_EQ(rt->gameState().prefUtils().loadMoney(), 40 + coins);
        }
        EXPECT_EQ(rt->gameState().prefUtils().loadContinueCnt(), c.continuesAfter);
        // The panel pads with zeros: 4 continues read "x004" and 40 coins "x000040".
        EXPECT_EQ(life->text(), fmt::format("x{:03d}", c.continuesAfter));
        EXPECT_EQ(director()->statusPanel->textMoney->text(),
                  fmt::format("x{:06d}", rt->gameState().prefUtils().loadMoney()));
    }
}

TEST_F(BattleRun, StopDialogConfirmsOnceAndIgnoresCancelAfterwards) {
    start({trigger("marker", 1000)});
    step(1.5f);  // past the scene's fade-in, which a scene request would only turn round
    MainController* mc = director();
    ASSERT_TRUE(press(mc->btnMenu));
    ASSERT_TRUE(press(mc->btnStop));
    ASSERT_TRUE(mc->stopGamePanel->activeInHierarchy());
    EXPECT_TRUE(press(mc->btnStopOk));
    // The results of these presses are left unchecked, as a button may already refuse them. What
    // matters is that the panel stays open and that a single scene request comes out of all the
    // presses.
    press(mc->btnStopOk);
    press(mc->btnStopCancel);
    EXPECT_TRUE(mc->stopGamePanel->activeInHierarchy());
    step(0.5f);
    press(mc->btnStopOk);
    step(2);
    auto loads = events("load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["name"], "ChapterScene");
    EXPECT_EQ(loads[0]["fade"].get<float>(), 1.0f);
}

TEST_F(BattleRun, StopDialogCancelBeforeConfirmingCloses) {
    start({trigger("marker", 1000)});
    MainController* mc = director();
    ASSERT_TRUE(press(mc->btnMenu));
    ASSERT_TRUE(press(mc->btnStop));
    EXPECT_TRUE(press(mc->btnStopCancel));
    EXPECT_FALSE(mc->stopGamePanel->activeInHierarchy());
    // Time for a scene request to show up if cancelling had let one through.
    step(2);
    EXPECT_TRUE(events("load").empty());
}

// The game-over share picture is taken with the title on screen, except in the last chapter.
TEST_F(BattleRun, GameOverShowsTheTitleForTheShareShotOutsideTheLastChapter) {
    struct Case {
        const char* id;
        bool shot;
    } cases[] = {{"Chapter02", true}, {"Chapter07", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        restart();
        startAs(c.id, {trigger("battle_start"), trigger("marker", 1000)});
        step(1);
        engine::GameObject* logo = director()->textLogo->gameObject();
        director()->girl->forceDamageGirl(999999);
        int shownFrames = 0;
        float firstShown = -1;
        // Three seconds end before the route change that follows 5 s after a death, so the logo
        // fetched above still belongs to the running battle.
        for (int i = 1; i <= 60 * 3; ++i) {
            step(STEP);
            if (!logo->activeSelf()) continue;
            ++shownFrames;
            if (firstShown < 0) firstShown = static_cast<float>(i) * STEP;
        }
        EXPECT_FALSE(logo->activeSelf());
        if (!c.shot) {
            EXPECT_EQ(shownFrames, 0);
            continue;
        }
        // 0.05 s and 0.1 s together make 0.15 s, or 9 frames at 60 a second; the bounds leave room
        // for rounding to whole frames.
        EXPECT_GE(shownFrames, 6);  // 0.05 s to the capture, 0.1 s after it
        EXPECT_LE(shownFrames, 10);
        EXPECT_GE(firstShown, 0.1f);
        EXPECT_LE(firstShown, 1.7f);
    }
}
