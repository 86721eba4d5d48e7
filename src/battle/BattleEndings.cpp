/*
 * Takes a battle from its last moment to the next scene. A clear saves the result at once and then
 * leaves; a game over first lets the sun fall and waits, and picks its route only afterwards. Both
 * choose a scene name, write it to the trace and hand it to takeRoute, which calls the matching go
 * method. Each of those ends in routeTo, which restores normal speed before it loads the scene.
 */
#include "battle/BattleEndings.h"

#include "battle/MainController.h"
#include "battle/SoundController.h"
#include "battle/Sun.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/PrefUtils.h"
#include "data/TrophyUtils.h"
#include "engine/Engine.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Random.h"
#include "engine/platform/PlatformServices.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

BattleEndings::BattleEndings(MainController& director) : director_(director) {}

// Leaves no fast-forward or pause behind. Stopping from the pause menu comes here with the time
// scale at 0.
void BattleEndings::gameFinish() {
    director_.setTimeScale(GameDefine::EVENT_SPEED_NORMAL);
}

void BattleEndings::routeTo(const std::string& scene, float fade) {
    gameFinish();
    director_.engine().loadScene(scene, fade);
}

void BattleEndings::goShop() {
    routeTo("ShopScene", 1);
}
void BattleEndings::goEnding() {
    routeTo("EpilogueScene", 3);
}
void BattleEndings::goReview() {
    routeTo("ReviewScene", 1);
}
void BattleEndings::goInterAd() {
    routeTo("InterAdScene", 1);
}
void BattleEndings::goChapter() {
    routeTo("ChapterScene", 1);
}
void BattleEndings::goContinue() {
    routeTo("ContinueScene", 1);
}
void BattleEndings::goGameover() {
    routeTo("GameoverScene", 1);
}

void BattleEndings::gameClear() {
    if (cleared_) return;
    cleared_ = true;
    GameManager& manager = director_.sharedState().gameManager();
    // Saved before the route is chosen, so the route sees the player's data as the clear left it.
    saveClear();
    std::string route = clearRoute();
    engine::Trace::to(director_.engine(), "clear",
                      {{"chapterId", manager.currentChapterInfo.chapterId},
                       {"hard", manager.modeHard},
                       {"route", route}});
    takeRoute(route);
}

void BattleEndings::saveClear() {
    GameManager& manager = director_.sharedState().gameManager();
    const std::string& chapterId = manager.currentChapterInfo.chapterId;
    director_.sharedState().trophyUtils().saveClearResult(manager.modeHard);
    gameFinish();
    manager.userSendFlg = true;
    // Read before the saves below, which record this clear; a rank of 0 means none was stored yet.
    // The flag is only ever raised here, not lowered.
    if (director_.sharedState().prefUtils().loadChapterClearRank(chapterId) == 0)
        manager.currentChapterFirstClear = true;
    if (manager.modeHard) {
        manager.currentHardChapterClearSave(1);
    } else {
        manager.currentChapterClearSave(1);
    }
}

// Chapters 1 and 7 have fixed routes and return before the daily gift count is touched. Chapter 3
// leads to the review scene until the review was clicked, and from then on to the ad scene like
// the remaining chapters.
std::string BattleEndings::clearRoute() const {
    const std::string& chapterId =
        director_.sharedState().gameManager().currentChapterInfo.chapterId;
    if (chapterId == "Chapter01") return "ShopScene";
    if (chapterId == "Chapter07") return "EpilogueScene";
    director_.sharedState()
        .gameManager()
        .isRewardGift();  // restarts the daily gift count on a new day
    return chapterId == "Chapter03" && !director_.sharedState().prefUtils().loadReviewClicked()
               ? "ReviewScene"
               : "InterAdScene";
}

// A name not listed here falls through to the ad scene, so a new route needs its own branch.
void BattleEndings::takeRoute(const std::string& scene) {
    if (scene == "ShopScene")
        goShop();
    else if (scene == "EpilogueScene")
        goEnding();
    else if (scene == "ReviewScene")
        goReview();
    else if (scene == "ChapterScene")
        goChapter();
    else if (scene == "GameoverScene")
        goGameover();
    else if (scene == "ContinueScene")
        goContinue();
    else
        goInterAd();
}

// The order matters: without a checkpoint there is nothing to continue from, so the chapter scene
// wins even with continues left. With a checkpoint, 0 continues end the game and 1 or more offer
// to go on.
std::string BattleEndings::gameoverRoute() const {
    if (director_.sharedState().gameManager().currentSaveId.empty()) return "ChapterScene";
    if (director_.sharedState().prefUtils().loadContinueCnt() < 1) return "GameoverScene";
    return "ContinueScene";
}

void BattleEndings::gameover() {
    gameFinish();
    director_.sharedState().gameManager().battleFlg = false;
    director_.gameState = MainController::GameState::GameOver;
    // Taken away so that the player cannot pause during the fall.
    if (director_.btnPause) director_.btnPause->gameObject()->setActive(false);
    if (SoundController* sound = director_.soundController) {
        sound->stopMusic();
        if (sound->seGameover) sound->seGameover->play();
    }
    auto seq = director_.newSequence();
    if (director_.sun) director_.sun->sunGameOverDown(*seq);
    seq->appendInterval(1);
    seq->appendCallback([this] {
        // Chosen when the wait is over and not at the moment of defeat, so a continue credited in
        // between still counts.
        std::string route = gameoverRoute();
        engine::Trace::to(director_.engine(), "gameover", {{"route", route}});
        takeRoute(route);
    });
    // Runs as a sequence of its own beside the fall, and so does not delay the route.
    if (director_.sharedState().gameManager().isShareGameoverWithChapture()) takeSharePicture();
}

// The picture for the game-over share, taken with the title on at a moment of chance.
void BattleEndings::takeSharePicture() {
    MainController* d = &director_;
    auto shot = d->newSequence();
    // A draw of 0 waits 0.1 seconds, 0.5 waits 0.1 + 0.7 = 0.8, and 1 waits 1.5.
    float wait = 0.1f + 1.4f * d->engine().service<engine::Random>().value();
    shot->appendInterval(wait);
    shot->appendCallback([d] { d->showLogo(true); });
    // Gives the title time to be drawn before the capture; the interval after the capture keeps it
    // from vanishing too early.
    shot->appendInterval(0.05f);
    shot->appendCallback([d] {
        // The platform services are optional: without them the title still comes and goes, but no
        // picture is made.
        if (auto* device = d->engine().services().find<engine::PlatformServices>()) {
            device->captureScreen("brellith_gameover.png");  // a failure only costs the share image
        }
    });
    shot->appendInterval(0.1f);
    shot->appendCallback([d] { d->showLogo(false); });
}
