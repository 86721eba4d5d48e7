/*
 * Both buttons and the countdown leave through goChapter, so the bonus time is stamped whichever
 * way the player goes on; start labels and binds the controls, and update counts the seconds.
 */
#include "screens/BonusController.h"

#include "data/GameState.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/GiftLabels.h"
#include "screens/ScreenUi.h"

void BonusController::readFields(const engine::FieldReader& r) {
    r.readObject("panelOver", panelOver);
    r.readComponent("textHeader", textHeader);
    r.readComponent("textMsg", textMsg);
    r.readComponent("btnOk", btnOk);
    r.readComponent("btnBack", btnBack);
}

void BonusController::start() {
    GiftLabels::label(engine(), textHeader, textMsg, btnBack, btnOk);
    ScreenUi::bind(btnOk, [this] { goChapter(); });
    ScreenUi::bind(btnBack, [this] { goChapter(); });
    if (panelOver) panelOver->setActive(true);
}

void BonusController::update() {
    ctReward.update(engine().time().deltaTime());
    if (!ctReward.isTimeout()) return;
    // Starts the count over, so the frames drawn during the 0.5 second fade don't each call
    // goChapter again.
    ctReward.reset();
    goChapter();
}

void BonusController::goChapter() {
    gameState(engine()).prefUtils().saveLastBonusTime();
    engine().loadScene("ChapterScene", FADE);
}
