/*
 * Plays the way out of a lost battle: the continue and game over screens, their rewarded advert,
 * and the scene each choice leads to. lostAfterCheckpoint() puts the game manager into the state a
 * defeat leaves, the scene opened next reads it, and the tests then step time and check events,
 * counters and visible controls. Advert settings are changed before restart(), so that the new
 * runtime starts with them. The last tests cover the camera's fit to the window and the loading of
 * each listed scene.
 */
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "screens/CameraAspectFit.h"
#include "screens/ContinueController.h"
#include "screens/GameoverController.h"
#include "screens/ScreenFlowFixture.h"
#include "services/DesktopRewardedVideo.h"

class ContinueGameover : public ScreenFlow {
  protected:
    // A lost Chapter01 after its checkpoint, as the battle leaves it.
    void lostAfterCheckpoint(int continueRewardCnt = 0) {
        rt->gameState().gameManager().load();
        chooseChapter(0);
        rt->gameState().gameManager().continueFlg = false;
        rt->gameState().gameManager().currentSaveId = "boss";
        rt->gameState().gameManager().continueRewardCnt = continueRewardCnt;
        // Drops what the setup logged, so events() returns only what the test itself causes.
        lines.clear();
    }
    void pressAdvertClose() {
        engine::GameObject* close = rt->engine().find(services::DesktopRewardedVideo::CLOSE_PATH);
        ASSERT_NE(close, nullptr);
        close->getComponent<engine::Button>()->click();
    }
};

TEST_F(ContinueGameover, ContinueSpendsOneAndTheBattleResumesAtTheCheckpoint) {
    lostAfterCheckpoint();
    rt->gameState().prefUtils().saveContinueCnt(1);
    open("ContinueScene", false);
    auto* c = find<ContinueController>();
    EXPECT_EQ(c->textContinueCnt->text(), "x1");
    ASSERT_TRUE(press(c->btnYes));
    // A second press while the scene change is under way must do nothing: the count stays at 0 and
    // only one load is logged.
    press(c->btnYes);
    EXPECT_EQ(rt->gameState().prefUtils().loadContinueCnt(), 0);
    EXPECT_TRUE(rt->gameState().gameManager().continueFlg);
    ASSERT_EQ(events("load").size(), 1u);
    step(8.0f);
    EXPECT_EQ(rt->engine().sceneName(), "MainScene");
    EXPECT_EQ(rt->gameState().gameManager().currentSaveId, "boss");
    // The timeline skipped to the checkpoint: its first event is not the chapter's first.
    auto taken = events("event");
    ASSERT_FALSE(taken.empty());
    // An index of 0 would mean that the chapter began from its start instead of from the saved
    // "boss" point.
    EXPECT_GT(taken.front()["index"].get<int>(), 0);
}

TEST_F(ContinueGameover, NoOnTheContinueScreenGoesToTheInterstitial) {
    lostAfterCheckpoint();
    open("ContinueScene");
    ASSERT_TRUE(press(find<ContinueController>()->btnNo));
    EXPECT_EQ(events("load").at(0)["name"], "InterAdScene");
}

TEST_F(ContinueGameover, TheBackKeyOnTheContinueScreenIsNo) {
    lostAfterCheckpoint();
    rt->gameState().prefUtils().saveContinueCnt(2);
    open("ContinueScene");
    ASSERT_TRUE(rt->focus().back());
    EXPECT_EQ(events("load").at(0)["name"], "InterAdScene");
    // Both continues are still there: leaving by the back key costs nothing.
    EXPECT_EQ(rt->gameState().prefUtils().loadContinueCnt(), 2);
}

TEST_F(ContinueGameover, RewardPanelIsOfferedForTheFirstTenAdvertContinues) {
    for (int taken : {0, 1, 5, 9, 10}) {
        // Each count gets a fresh runtime, so a panel shown for one case can't be left over in the
        // next.
        restart();
        lostAfterCheckpoint(taken);
        open("GameoverScene");
        step(1.5f);
        auto* g = find<GameoverController>();
        // The comparison is strict: a player who has already taken REWARD_CONTINUE_MAX continues
        // gets no panel, and adTypeSelect differs from AdMain as well.
        const bool offered = taken < GameDefine::REWARD_CONTINUE_MAX;
        EXPECT_EQ(shown(g->goReward), offered) << taken;
        EXPECT_EQ(g->adTypeSelect == GameoverController::AdType::AdMain, offered) << taken;
    }
}

TEST_F(ContinueGameover, WatchedVideoResumesTheBattleAndCountsTheContinue) {
    lostAfterCheckpoint(3);
    open("GameoverScene");
    step(1.5f);
    auto* g = find<GameoverController>();
    ASSERT_TRUE(press(g->btnReward));
    // The extra tenth of a second carries the clock just past the end of the video.
    step(adverts.videoSeconds + 0.1f);
    EXPECT_EQ(g->textRewardMsg->text(),
              rt->gameState().langUtils().Get(LangUtils::KEY::GAMEOVER_MSG_REWARD_SUCCESS));
    EXPECT_FALSE(shown(g->btnBack));
    EXPECT_FALSE(shown(g->btnReward));
    // The success message stays up for a moment before the battle loads. Both buttons are hidden
    // during that time, so the player can't leave or start a second advert.
    EXPECT_TRUE(events("load").empty());
    step(1.0f);
    ASSERT_EQ(events("load").size(), 1u);
    EXPECT_EQ(events("load")[0]["name"], "MainScene");
    // One more than the 3 set at the start: the continue is counted once the video has been
    // watched.
    EXPECT_EQ(rt->gameState().gameManager().continueRewardCnt, 4);
    EXPECT_TRUE(rt->gameState().gameManager().continueFlg);
}

TEST_F(ContinueGameover, AdvertClosedEarlyShowsTheSkipMessage) {
    lostAfterCheckpoint();
    open("GameoverScene");
    step(1.5f);
    auto* g = find<GameoverController>();
    ASSERT_TRUE(press(g->btnReward));
    step(0.5f);
    pressAdvertClose();
    step(STEP * 2);
    EXPECT_EQ(g->textRewardMsg->text(),
              rt->gameState().langUtils().Get(LangUtils::KEY::GAMEOVER_MSG_REWARD_SKIP));
    EXPECT_FALSE(shown(g->btnReward));
    // Taken after the advert has closed and before the panel starts to slide, so the drop is
    // measured from its resting place.
    const float y = g->goReward->transform().localPosition().y;
    step(3.6f);
    EXPECT_NEAR(g->goReward->transform().localPosition().y, y - GameoverController::PANEL_DROP, 1);
    // An advert closed early neither uses up one of the limited continues nor loads a scene.
    EXPECT_EQ(rt->gameState().gameManager().continueRewardCnt, 0);
    EXPECT_TRUE(events("load").empty());
}

TEST_F(ContinueGameover, AdvertNotLoadedYetShowsTheWaitDialogThenPlays) {
    // Loading takes 3 seconds. The button is pressed after 1.5, so the wait dialog appears, and 2
    // more seconds bring the total to 3.5, by which time the advert has loaded and plays without
    // another press.
    adverts.loadSeconds = 3.0f;
    restart();
    lostAfterCheckpoint();
    open("GameoverScene");
    step(1.5f);
    auto* g = find<GameoverController>();
    ASSERT_TRUE(press(g->btnReward));
    EXPECT_TRUE(g->waitDialog->activeSelf());
    step(2.0f);
    EXPECT_FALSE(g->waitDialog->activeSelf());
    // The close button is part of the advert, so finding it shows that the video is on screen.
    EXPECT_NE(rt->engine().find(services::DesktopRewardedVideo::CLOSE_PATH), nullptr);
}

TEST_F(ContinueGameover, FailedLoadSaysSo) {
    adverts.loadFails = true;
    restart();
    lostAfterCheckpoint();
    open("GameoverScene");
    step(1.5f);
    // No button is pressed here: the error appears as soon as the failed load is known.
    EXPECT_EQ(find<GameoverController>()->textRewardMsg->text(),
              rt->gameState().langUtils().Get(LangUtils::KEY::GAMEOVER_MSG_REWARD_ERROR));
}

// Only a cleared chapter with no reward panel on offer leads to the interstitial. With 0 taken the
// panel is offered, so a cleared chapter still goes to chapter select, and an uncleared one goes
// there in both cases.
TEST_F(ContinueGameover, BackRoutesByClearedAndOffered) {
    struct Case {
        bool cleared;
        int taken;
        const char* scene;
    } cases[] = {{false, 0, "ChapterScene"},
                 {true, 0, "ChapterScene"},
                 {false, 10, "ChapterScene"},
                 {true, 10, "InterAdScene"}};
    for (const Case& k : cases) {
        restart();
        lostAfterCheckpoint(k.taken);
        if (k.cleared) clearChapters(1);
        open("GameoverScene", false);
        // Long enough for the back button to have grown in, which takes a little over five
        // seconds.
        step(6.0f);
        ASSERT_TRUE(press(find<GameoverController>()->btnBack));
        EXPECT_EQ(events("load").at(0)["name"], k.scene) << k.cleared << " " << k.taken;
    }
}

// The steps add up, so the checks fall at 0.95, 2.05, 4.05 and 5.35 seconds: nothing yet, the
// title complete, the share button complete with the back button still growing, and then the back
// button complete. Ten continues taken keeps the reward panel out of this timeline.
TEST_F(ContinueGameover, GameoverButtonsGrowInOnTheirTimeline) {
    lostAfterCheckpoint(10);
    open("GameoverScene");
    auto* g = find<GameoverController>();
    auto scaleOf = [](engine::Component* c) { return c->gameObject()->transform().localScale().y; };
    step(0.95f);
    EXPECT_FLOAT_EQ(scaleOf(g->textGameover), 0);
    step(1.1f);
    EXPECT_NEAR(scaleOf(g->textGameover), 1, 1e-3);
    EXPECT_FLOAT_EQ(scaleOf(g->btnShare), 0);
    step(2.0f);
    EXPECT_NEAR(scaleOf(g->btnShare), 1, 1e-3);
    EXPECT_LT(scaleOf(g->btnBack), 1);
    step(1.3f);
    EXPECT_NEAR(scaleOf(g->btnBack), 1, 1e-3);
}

TEST_F(ContinueGameover, ShareWritesTheShareFile) {
    lostAfterCheckpoint(10);
    open("GameoverScene");
    step(6.0f);
    ASSERT_TRUE(press(find<GameoverController>()->btnShare));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "share.txt"));
}

// Size times aspect must not fall below the design's 5 x 1.775 = 8.875. At 1024x768 the aspect is
// 1.333, so the size grows to about 6.656. At 2000x1000 the aspect is 2, wider than the design,
// and the size stays 5, as it does at exactly 1136x640.
TEST(CameraFit, NarrowScreensKeepTheDesignWidth) {
    struct Case {
        float w, h, size;
    } cases[] = {
        {1024, 768, 5 * (1136.0f / 640.0f) / (1024.0f / 768.0f)}, {2000, 1000, 5}, {1136, 640, 5}};
    for (const Case& k : cases) {
        engine::Camera cam;
        cam.setSize(5);
        CameraAspectFit::fit(cam, k.w / k.h);
        EXPECT_NEAR(cam.size(), k.size, 1e-3) << k.w << "x" << k.h;
    }
    // Ties the formula to the rounded factor: 6.656 against 6.655.
    EXPECT_NEAR(5 * (1136.0f / 640.0f) / (1024.0f / 768.0f), 5 * 1.331f, 0.01f);
}

TEST_F(ContinueGameover, CameraFitOnAFourByThreeWindow) {
    // The window size is set before the scene opens, so the camera is fitted to it from the start.
    static_cast<engine::NullRenderer&>(rt->renderer()).setOutputSize(1024, 768);
    open("ChapterScene");
    engine::GameObject* cam = rt->engine().find("MainCamera");
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->getComponent<engine::Camera>()->size(), 5 * 1.3313f, 0.01f);
}

TEST_F(ContinueGameover, EverySceneOfTheTableIsReachable) {
    // Scenes later work builds fall back to chapter select.
    const char* scenes[] = {"ChapterScene", "MainScene",    "ContinueScene", "GameoverScene",
                            "InterAdScene", "BonasAdScene", "BonasScene",    "ShopScene",
                            "PresentScene", "ReviewScene",  "EpilogueScene", "RollScene",
                            "EndingScene",  "FinishScene",  "ShareScene",    "OpenScene",
                            "MailScene",    "AboutScene",   "ConfigScene",   "SoundScene",
                            "BookScene",    "ArchiveScene", "LibraryScene",  "TrophyScene"};
    // The battle scene is among those loaded, so progress is loaded and a chapter chosen before
    // the loop.
    rt->gameState().gameManager().load();
    chooseChapter(0);
    for (const char* s : scenes) {
        rt->engine().loadScene(s, 0.1f);
        // Covers the 0.1 second transition with time to spare, so the name read next is that of
        // the scene that was reached.
        step(0.5f);
        const std::string now = rt->engine().sceneName();
        EXPECT_TRUE(now == s || now == "ChapterScene") << s << " gave " << now;
    }
}
