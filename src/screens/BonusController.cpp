#include "screens/BonusController.h"

#include "data/GameDefine.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ScreenUi.h"

using LangKey = LangUtils::KEY;

void BonusController::readFields(const engine::FieldReader& r) {
    r.readObject("panelOver", panelOver);
    r.readComponent("textHeader", textHeader);
    r.readComponent("textMsg", textMsg);
    r.readComponent("btnOk", btnOk);
    r.readComponent("btnBack", btnBack);
}

void BonusController::start() {
    ScreenUi::label(engine(), textHeader, LangKey::BONAS_MSG_HEADER);
    // The caption names the gift's range, like the gift screen's (not its raw placeholders).
    if (textMsg) {
        textMsg->setText(ScreenUi::formatted(
            engine(), LangKey::BONAS_MSG_RESULT,
            {GameDefine::REWARD_GIFT_ORB_MIN, GameDefine::REWARD_GIFT_ORB_MAX}));
        ScreenUi::font(engine(), textMsg);
    }
    ScreenUi::label(engine(), btnBack, LangKey::BONAS_BTN_BACK);
    ScreenUi::font(engine(), btnOk);
    ScreenUi::bind(btnOk, [this] { goChapter(); });
    ScreenUi::bind(btnBack, [this] { goChapter(); });
    if (panelOver) panelOver->setActive(true);
}

void BonusController::update() {
    ctReward.update(engine().time().deltaTime());
    if (!ctReward.isTimeout()) return;
    ctReward.reset();
    goChapter();
}

void BonusController::goChapter() {
    gameState(engine()).prefUtils().saveLastBonusTime();
    engine().loadScene("ChapterScene", FADE);
}
