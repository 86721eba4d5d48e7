#include "screens/SplashController.h"

#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "engine/Engine.h"
#include "services/Adverts.h"
#include "services/Analytics.h"

void SplashController::start() {
    if (auto* adverts = engine().services().find<services::Adverts>()) {
        adverts->initialize(GameDefine::AD_APPID, nullptr);
    }
    GameManager::load();
    if (afterLoad) afterLoad();
    GameManager::addPlayCnt();
    goChapter();
    if (auto* analytics = engine().services().find<services::Analytics>()) analytics->logLogin();
}

void SplashController::goChapter() {
    engine().loadScene("ChapterScene", FADE);
}

void SplashController::goBonas() {
    engine().loadScene("BonasScene", FADE);
}

void SplashController::goMain() {
    const auto& list = GameManager::chapterList.chapterInfoList;
    if (list.empty()) return;
    GameManager::currentChapterInfo = list.front();
    GameManager::goMainScene();
}
