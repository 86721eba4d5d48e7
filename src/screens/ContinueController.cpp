/*
 * Offers the choice after a defeat: start writes the texts, shows how many continues are stored
 * and binds the buttons. Accepting takes one continue, raises the manager's continue flag and
 * loads the battle scene; the flag and the count live in the shared game state, so they outlast
 * this screen. Declining or sharing leaves both as they are here.
 */
#include "screens/ContinueController.h"

#include "data/GameManager.h"
#include "data/GameState.h"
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
    if (textMsg) gameState(engine()).langUtils().applyLangForText(*textMsg, LangKey::CONTINUE_MSG);
    if (btnYes)
        gameState(engine()).langUtils().applyLangForButton<engine::Text>(*btnYes->gameObject(),
                                                                         LangKey::CONTINUE_BTN_YES);
    if (btnNo)
        gameState(engine()).langUtils().applyLangForButton<engine::Text>(*btnNo->gameObject(),
                                                                         LangKey::CONTINUE_BTN_NO);
    for (engine::Text* t : {textContinueCnt, textMsg}) {
        if (t) gameState(engine()).langUtils().applyFontForText(*t);
    }
    for (engine::Button* b : {btnYes, btnNo, btnShare}) {
        if (b) gameState(engine()).langUtils().applyFontForButton<engine::Text>(*b->gameObject());
    }
    if (textContinueCnt)
        textContinueCnt->setText("x" +
                                 std::to_string(gameState(engine()).prefUtils().loadContinueCnt()));
    // Clearing the old listeners first leaves a single action on each button.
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
        // The share button starts at zero size, waits 0.5 s and then grows for 1 s, so it reaches
        // full size about 1.5 s after the screen starts.
        o->transform().setLocalScale({0, 0, 0});
        auto seq = engine().service<tw::TweenManager>().sequence();
        seq->setLink(o->shared_from_this());
        seq->appendInterval(0.5f);
        seq->append(tw::scaleTo(o, 1.0f, 1.0f));
    }
}

void ContinueController::goContinue() {
    GameManager& manager = gameState(engine()).gameManager();
    if (doubleTap) return;
    // Set before the count changes, so a second tap during the fade cannot take another continue.
    doubleTap = true;
    manager.addContinueCnt(-1);
    // The flag is raised before the scene load is requested, so it is already set when the battle
    // scene starts.
    manager.continueFlg = true;
    engine().loadScene(GameManager::MAIN_SCENE, FADE);
}

void ContinueController::goBack() {
    engine().loadScene("InterAdScene", FADE);
}

void ContinueController::share() {
    gameState(engine()).gameManager().shareGameover();
}
