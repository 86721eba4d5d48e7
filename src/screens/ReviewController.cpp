/*
 * Sets up the review request, then decides by platform whether to show it at all. Accepting counts
 * the press and opens the review page without changing scene, so declining is the way on to
 * chapter select.
 */
#include "screens/ReviewController.h"

#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/device/AppInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ScreenUi.h"
#include "screens/SunUtils.h"

using LangKey = LangUtils::KEY;

void ReviewController::readFields(const engine::FieldReader& r) {
    r.readComponent("btnReview", btnReview);
    r.readComponent("btnCancel", btnCancel);
    r.readComponent("textMsg", textMsg);
    r.readObject("imgOver", imgOver);
}

void ReviewController::start() {
    ScreenUi::label(engine(), textMsg, LangKey::REVIEW_MSG);
    ScreenUi::label(engine(), btnReview, LangKey::REVIEW_BTN_YES);
    ScreenUi::label(engine(), btnCancel, LangKey::REVIEW_BTN_NO);
    ScreenUi::bind(btnReview, [this] { goReview(); });
    ScreenUi::bind(btnCancel, [this] { goChapter(); });
    const bool skip = skipsOn(engine::AppInfo::platform());
    // Set in both cases, so the cover's state in the scene file does not matter.
    if (imgOver) imgOver->setActive(skip);
    if (skip) goChapter();
}

bool ReviewController::skipsOn(const std::string& platform) {
    // An exact match, including case.
    return platform == "iOS";
}

void ReviewController::goReview() {
    // Counts the press, not a finished review: nothing here learns what the player does on the
    // page.
    gameState(engine()).gameManager().addReviewCnt();
    SunUtils::openBrowser(engine(), gameState(engine()).gameSettings().URL_APP_REVIEW);
}

void ReviewController::goChapter() {
    engine().loadScene("ChapterScene", FADE);
}
