/*
 * Runs the game over screen: it binds and labels the controls, grows them in, and may offer a
 * continue for a rewarded video. The offer depends on the continue count held by the game manager;
 * when it applies, start connects and loads the video, and a sequence slides the panel up after a
 * second. From there the video's events drive the flow: a reward leads through goContinue back to
 * the main scene, while a close without one slides the panel away. Both goContinue and back detach
 * the video handlers before the scene changes.
 */
#include "screens/GameoverController.h"

#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/TrophyUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/device/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/RewardedVideoHandlers.h"
#include "services/Adverts.h"
#include "services/RewardedVideo.h"

namespace tw = engine::tween;
using LangKey = LangUtils::KEY;

namespace {

// Accepts null, so callers can pass controls that the scene leaves out.
void setShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->setActive(on);
}

}  // namespace

void GameoverController::readFields(const engine::FieldReader& r) {
    r.readComponent("btnBack", btnBack);
    r.readObject("goReward", goReward);
    r.readComponent("textRewardMsg", textRewardMsg);
    r.readComponent("textGameover", textGameover);
    r.readComponent("btnReward", btnReward);
    r.readComponent("btnShare", btnShare);
    r.readObject("waitDialog", waitDialog);
}

void GameoverController::start() {
    bindControls();
    label();
    if (waitDialog) waitDialog->setActive(false);
    const int taken = gameState(engine()).gameManager().continueRewardCnt;
    // The range is half open: with bounds of 1 and 3, say, counts 1 and 2 get the offer while 0
    // and 3 do not. Outside it adTypeSelect stays AdAlt, so no video is connected and the panel
    // stays hidden.
    if (taken < GameDefine::REWARD_CONTINUE_MAX && taken >= GameDefine::REWARD_CONTINUE_ALTAD_MAX) {
        adTypeSelect = AdType::AdMain;
        setupAdVideo();
        RequestRewardBasedVideo();
        auto seq = engine().service<tw::TweenManager>().sequence();
        seq->setLink(gameObject()->shared_from_this());
        seq->appendInterval(1.0f);
        // Runs a second later, so the hiding and lowering of the panel below has already happened
        // by then.
        seq->appendCallback([this] { showRewardPanel(0.3f); });
    }
    if (goReward) {
        goReward->setActive(false);
        // Lowers the panel by 400 so that the equal upward move in showRewardPanel ends exactly at
        // its laid-out place. Changing one distance without the other would leave it off position.
        goReward->transform().translate({0, -PANEL_DROP, 0});
    }
    growIn();
}

void GameoverController::bindControls() {
    auto on = [](engine::Button* b, std::function<void()> f) {
        if (!b) return;
        // Old listeners go first, so that one press runs one action even if the controls are bound
        // again.
        b->removeAllListeners();
        b->addListener(std::move(f));
    };
    on(btnReward, [this] { showReward(); });
    on(btnBack, [this] { back(); });
    on(btnShare, [this] { share(); });
}

void GameoverController::label() {
    LangUtils& lang = gameState(engine()).langUtils();
    if (btnBack) {
        lang.applyLangForButton<engine::Text>(*btnBack->gameObject(), LangKey::GAMEOVER_BTN_BACK);
        lang.applyFontForButton<engine::Text>(*btnBack->gameObject());
    }
    if (textRewardMsg) {
        lang.applyLangForText(*textRewardMsg, LangKey::GAMEOVER_MSG_REWARD);
        lang.applyFontForText(*textRewardMsg);
    }
    if (textGameover) {
        lang.applyLangForText(*textGameover, LangKey::GAMEOVER_MSG_GAMEOVER);
        lang.applyFontForText(*textGameover);
    }
}

// Title by 2.0 s, share button by 4.0 s, back button by 5.3 s.
void GameoverController::growIn() {
    for (engine::Button* b : {btnBack, btnShare}) {
        if (b) b->gameObject()->transform().setLocalScale({0, 0, 0});
    }
    // The title is flattened in height only, so it unfolds vertically, while the buttons grow from
    // a point.
    if (textGameover) textGameover->gameObject()->transform().setLocalScale({1, 0, 1});
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    seq->appendInterval(1.0f);
    // The steps run one after another, so a missing control moves the later ones forward. Without
    // a title the share button grows from 2.0 to 3.0 s instead of 3.0 to 4.0 s.
    if (textGameover) seq->append(tw::scaleTo(textGameover->gameObject(), {1, 1, 1}, 1.0f));
    seq->appendInterval(1.0f);
    if (btnShare) seq->append(tw::scaleTo(btnShare->gameObject(), 1.0f, 1.0f));
    seq->appendInterval(0.3f);
    if (btnBack) seq->append(tw::scaleTo(btnBack->gameObject(), 1.0f, 1.0f));
}

void GameoverController::showRewardPanel(float dt) {
    if (!goReward) return;
    goReward->setActive(true);
    auto seq = engine().service<tw::TweenManager>().sequence();
    // Linked to the panel rather than to this screen's object, since the panel is what the tween
    // moves.
    seq->setLink(goReward->shared_from_this());
    seq->append(tw::localMoveBy(goReward, {0, PANEL_DROP, 0}, dt));
}

void GameoverController::showReward() {
    if (adTypeSelect == AdType::AdAlt) return;
    ShowRewardBasedVideo();
}

// Adverts.

void GameoverController::setupAdVideo() {
    rewardBasedVideo = connectRewardedVideo(engine(), *this, "continue");
}

void GameoverController::RequestRewardBasedVideo() {
    if (rewardBasedVideo)
        rewardBasedVideo->load(gameState(engine()).gameSettings().AD_REWARD_CONTINUE +
                               CreateAdRequest());
}

void GameoverController::ShowRewardBasedVideo() {
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
        rewardBasedVideo->show();
        return;
    }
    engine::Log::line("Reward based video ad is not ready yet");
    // The open dialog doubles as the note that the player is waiting: HandleRewardBasedVideoLoaded
    // reads it and starts the video as soon as it arrives.
    if (waitDialog) waitDialog->setActive(true);
}

void GameoverController::clearRewardEvent() {
    // Can be called repeatedly: goContinue and back call it before leaving, and onDestroy calls it
    // again.
    if (adTypeSelect != AdType::AdMain || !rewardBasedVideo) return;
    rewardBasedVideo->clearHandlers();
}

void GameoverController::onDestroy() {
    // A scene change that did not come through back or continue must not leave handlers
    // pointing at this screen.
    clearRewardEvent();
}

void GameoverController::setRewardMsg(const std::string& text) {
    if (textRewardMsg) textRewardMsg->setText(text);
}

void GameoverController::HandleRewardBasedVideoLoaded() {
    engine::Log::line("HandleRewardBasedVideoLoaded event received");
    // A video that finishes loading before the player asks for it is not shown; it waits for
    // ShowRewardBasedVideo.
    if (waitDialog && waitDialog->activeSelf()) {
        if (rewardBasedVideo) rewardBasedVideo->show();
        waitDialog->setActive(false);
    }
}

void GameoverController::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    engine::Log::line("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    setRewardMsg(gameState(engine()).langUtils().Get(LangKey::GAMEOVER_MSG_REWARD_ERROR));
}

void GameoverController::HandleRewardBasedVideoOpened() {
    engine::Log::line("HandleRewardBasedVideoOpened event received");
}

void GameoverController::HandleRewardBasedVideoStarted() {
    engine::Log::line("HandleRewardBasedVideoStarted event received");
}

void GameoverController::HandleRewardBasedVideoClosed() {
    engine::Log::line("HandleRewardBasedVideoClosed event received");
    setRewardMsg(gameState(engine()).langUtils().Get(LangKey::GAMEOVER_MSG_REWARD_SKIP));
    setShown(btnReward, false);
    // The skip message stays readable for 3 seconds before the panel drops. The panel is moved but
    // not deactivated, so back still counts it as offered.
    if (!goReward) return;
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(goReward->shared_from_this());
    seq->appendInterval(3.0f);
    seq->append(tw::localMoveBy(goReward, {0, -PANEL_DROP, 0}, 0.5f));
}

void GameoverController::HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
    engine::Log::line("HandleRewardBasedVideoRewarded event received for " +
                      std::to_string(amount) + " " + type);
    setRewardMsg(gameState(engine()).langUtils().Get(LangKey::GAMEOVER_MSG_REWARD_SUCCESS));
    goContinue();
}

void GameoverController::HandleRewardBasedVideoLeftApplication() {
    engine::Log::line("HandleRewardBasedVideoLeftApplication event received");
}

// Leaving.

void GameoverController::goContinue() {
    // Detached first, so that a close event following the reward cannot replace the success
    // message or slide the panel away.
    clearRewardEvent();
    // With the buttons hidden the player cannot leave by another way during the one second wait.
    for (engine::Button* b : {btnBack, btnShare, btnReward}) setShown(b, false);
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    seq->appendInterval(1.0f);
    seq->appendCallback([this] {
        // The raised count is what start compares with its limits after the next defeat, so it
        // must grow once for each continue granted.
        gameState(engine()).gameManager().continueRewardCnt += 1;
        gameState(engine()).gameManager().continueFlg = true;
        engine().loadScene(GameManager::MAIN_SCENE, FADE);
        gameState(engine()).trophyUtils().cntContinue();
    });
}

void GameoverController::back() {
    GameManager& manager = gameState(engine()).gameManager();
    clearRewardEvent();
    const bool cleared = manager.isClearCurrentModeChapter(manager.currentChapterInfo.chapterId);
    const bool offered = goReward && goReward->activeSelf();
    // InterAdScene is used only when the chapter is already cleared in the current mode and no
    // panel was offered. An uncleared chapter, or a panel that has been shown, leads straight to
    // ChapterScene.
    engine().loadScene(!cleared || offered ? "ChapterScene" : "InterAdScene", FADE);
}

void GameoverController::share() {
    gameState(engine()).gameManager().shareGameover();
}
