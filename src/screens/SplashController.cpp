/*
 * Runs the start-up steps in a fixed order and moves on to chapter select. Adverts and analytics
 * are optional services and are skipped when absent.
 */
#include "screens/SplashController.h"

#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "engine/Engine.h"
#include "screens/SoundVolume.h"
#include "services/Adverts.h"
#include "services/Analytics.h"

void SplashController::start() {
    GameManager& manager = gameState(engine()).gameManager();
    if (auto* adverts = engine().services().find<services::Adverts>()) {
        adverts->initialize(gameState(engine()).gameSettings().AD_APPID, nullptr);
    }
    // Loading comes before the volumes, the afterLoad hook and the play count, so that all three
    // work on the loaded state.
    manager.load();
    SoundVolume::apply(engine(), gameState(engine()).prefUtils());
    if (afterLoad) afterLoad();
    manager.addPlayCnt();
    goChapter();
    if (auto* analytics = engine().services().find<services::Analytics>()) analytics->logLogin();
}

void SplashController::goChapter() {
    engine().loadScene("ChapterScene", FADE);
}

void SplashController::goBonus() {
    engine().loadScene("BonasScene", FADE);
}

void SplashController::goMain() {
    GameManager& manager = gameState(engine()).gameManager();
    const auto& list = manager.chapterList.chapterInfoList;
    // Taking front() of an empty list is undefined, so without chapters nothing happens.
    if (list.empty()) return;
    manager.currentChapterInfo = list.front();
    manager.goMainScene();
}
