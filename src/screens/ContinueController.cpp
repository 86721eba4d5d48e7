#include "screens/ContinueController.h"

#include "data/GameManager.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tw = engine::tween;
using LangKey = LangUtils::KEY;

void ContinueController::readFields(const engine::FieldReader& r) {
    r.readComponent("textContinueCnt", textContinueCnt);
    r.readComponent("textMsg", textMsg);
    r.readComponent("btnYes", btnYes);
    r.readComponent("btnNo", btnNo);
    r.readComponent("btnShare", btnShare);
}

void ContinueController::start() {
    if (textMsg) LangUtils::applyLangForText(*textMsg, LangKey::CONTINUE_MSG);
    if (btnYes)
        LangUtils::applyLangForButton<engine::Text>(*btnYes->gameObject(),
                                                    LangKey::CONTINUE_BTN_YES);
    if (btnNo)
        LangUtils::applyLangForButton<engine::Text>(*btnNo->gameObject(), LangKey::CONTINUE_BTN_NO);
    for (engine::Text* t : {textContinueCnt, textMsg}) {
        if (t) LangUtils::applyFontForText(*t);
    }
    for (engine::Button* b : {btnYes, btnNo, btnShare}) {
        if (b) LangUtils::applyFontForButton<engine::Text>(*b->gameObject());
    }
    if (textContinueCnt)
        textContinueCnt->setText("x" + std::to_string(PrefUtils::loadContinueCnt()));
    auto on = [](engine::Button* b, std::function<void()> f) {
        if (!b) return;
        b->removeAllListeners();
        b->addListener(std::move(f));
    };
    on(btnYes, [this] { goContinue(); });
    on(btnNo, [this] { goBack(); });
    on(btnShare, [this] { share(); });
    if (btnShare) {
        engine::GameObject* o = btnShare->gameObject();
        o->transform().setLocalScale({0, 0, 0});
        auto seq = engine().service<tw::TweenManager>().sequence();
        seq->setLink(o->shared_from_this());
        seq->appendInterval(0.5f);
        seq->append(tw::scaleTo(o, 1.0f, 1.0f));
    }
}

void ContinueController::goContinue() {
    if (doubleTap) return;
    doubleTap = true;
    GameManager::addContinueCnt(-1);
    GameManager::continueFlg = true;
    engine().loadScene(GameManager::MAIN_SCENE, FADE);
}

void ContinueController::goBack() {
    engine().loadScene("InterAdScene", FADE);
}

void ContinueController::share() {
    GameManager::shareGameover();
}
