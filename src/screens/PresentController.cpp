/*
 * Takes a typed code to its present. inputOk sorts the code into used, built-in, server or
 * invalid, and each outcome shows its own message. The built-in code is granted on the spot and
 * recorded on the device, while a server code passes through checkServerCode, redeemed and
 * grantPresent, with the answer arriving in a callback.
 */
#include "screens/PresentController.h"

#include "battle/StatusPanel.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/PrefUtils.h"
#include "data/ServerUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/device/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/CloudBackend.h"

namespace tw = engine::tween;
using LangKey = LangUtils::KEY;

namespace {

// One row of the present table. A zero amount means that the count is not touched and its display
// is not animated.
struct Grant {
    const char* type;
    int orbs;
    int continues;
};

// "umb_a" and "umb_b" name umbrellas every player already owns: they give nothing more.
constexpr Grant GRANTS[] = {{"orb_a", 1000, 0}, {"orb_b", 3000, 0}, {"moon_a", 0, 10},
                            {"moon_b", 0, 30},  {"umb_a", 0, 0},    {"umb_b", 0, 0}};

}  // namespace

void PresentController::readFields(const engine::FieldReader& r) {
    r.readComponent("inputCode", inputCode);
    r.readComponent("textMsg", textMsg);
    r.readObject("imagePresent", imagePresent);
    r.readComponent("statusPanel", statusPanel);
    r.readComponent("btnOk", btnOk);
    r.readComponent("btnBack", btnBack);
}

void PresentController::start() {
    // Hidden by a zero scale rather than by being inactive, because giveYoyaku grows it from there
    // to full size.
    if (imagePresent) imagePresent->transform().setLocalScale({0, 0, 0});
    labelScreen();
    bindControls();
}

void PresentController::labelScreen() {
    if (textMsg) {
        gameState(engine()).langUtils().applyLangForText(*textMsg, LangKey::PRESENT_MSG_CODE_INPUT);
        gameState(engine()).langUtils().applyFontForText(*textMsg);
    }
    if (btnBack) {
        gameState(engine()).langUtils().applyLangForButton<engine::Text>(*btnBack->gameObject(),
                                                                         LangKey::PRESENT_BTN_BACK);
        gameState(engine()).langUtils().applyFontForButton<engine::Text>(*btnBack->gameObject());
    }
}

void PresentController::bindControls() {
    if (btnBack) {
        // Old listeners are cleared first so that one press runs one action.
        btnBack->removeAllListeners();
        btnBack->addListener([this] { goBack(); });
    }
    if (btnOk) {
        btnOk->removeAllListeners();
        btnOk->addListener([this] { inputOk(); });
    }
    // Submitting the text field takes the same path as the OK button.
    if (inputCode) inputCode->addSubmitListener([this](const std::string&) { inputOk(); });
}

// Changes the words only; the font was already set by labelScreen.
void PresentController::showMsg(LangKey key) {
    if (textMsg) gameState(engine()).langUtils().applyLangForText(*textMsg, key);
}

void PresentController::inputOk() {
    const std::string code = inputCode ? inputCode->text() : std::string();
    // Tested before the code is sorted, so a code recorded as used gets no further than this
    // message.
    if (gameState(engine()).prefUtils().loadCode(code)) {
        showMsg(LangKey::PRESENT_MSG_CODE_USED);
        return;
    }
    // Without the empty test, an unset built-in code would equal an empty input and give the
    // present for nothing typed.
    if (!gameState(engine()).gameSettings().CODE_YOYAKU.empty() &&
        code == gameState(engine()).gameSettings().CODE_YOYAKU) {
        giveYoyaku(code);
    } else if (code.rfind(SERVER_PREFIX, 0) == 0) {
        // The search from position 0 can match only at the very start, so "00001234" comes here
        // and "10000" does not.
        checkServerCode(code);
    } else {
        showMsg(LangKey::PRESENT_MSG_CODE_INVALID);
    }
}

void PresentController::giveYoyaku(const std::string& code) {
    showMsg(LangKey::PRESENT_MSG_CODE_YOYAKU_THANKYOU);
    // This is the record that inputOk reads through loadCode the next time the code is typed.
    gameState(engine()).prefUtils().saveCode(code, PrefUtils::BOOLINT_TRUE);
    if (imagePresent) {
        auto seq = engine().service<tw::TweenManager>().sequence();
        seq->setLink(imagePresent->shared_from_this());
        seq->append(tw::scaleTo(imagePresent, engine::Vec3{1, 1, 0}, GROW_SECONDS));
    }
    gameState(engine()).prefUtils().saveLightCnt(YOYAKU_LIGHT, YOYAKU_LIGHT_CNT);
    // Comes after both writes, so the used mark and the light count are saved together.
    gameState(engine()).prefUtils().save();
}

// One call finds an unused present with the code and marks it used, so two devices typing
// the same code at once cannot both receive it.
void PresentController::checkServerCode(const std::string& code) {
    auto* backend = engine().services().find<services::CloudBackend>();
    // With no backend nothing is sent, and the player sees the same message as for a general
    // server failure.
    if (!backend) {
        engine::Log::line("present error no cloud backend");
        showMsg(LangKey::PRESENT_MSG_CODE_SERVER_INVALID_C0001);
        return;
    }
    nlohmann::json params = {{"passcode", code},
                             {"userId", gameState(engine()).prefUtils().loadUserId()},
                             {"os", ServerUtils::osName()}};
    // The answer may come after the screen has gone. The callback holds only a weak pointer and
    // tests it before touching this, so a late answer is dropped.
    std::weak_ptr<void> life = gameObject()->shared_from_this();
    backend->callFunction(REDEEM_FUNCTION, params, [this, life](const services::CloudResult& r) {
        if (!life.expired()) redeemed(r);
    });
}

void PresentController::redeemed(const services::CloudResult& r) {
    if (!r.ok) {
        engine::Log::line("present error " + r.error);
        // "C0002" gets its own message because it says something about the code; every other error
        // shows the general C0001 text.
        showMsg(r.error == NO_PRESENT ? LangKey::PRESENT_MSG_CODE_SERVER_INVALID_C0002
                                      : LangKey::PRESENT_MSG_CODE_SERVER_INVALID_C0001);
        return;
    }
    // The checks run from left to right, each making the next one valid, and they guard the string
    // read below, which would throw on a value of another kind. An answer that fails them grants
    // nothing.
    if (!r.data.is_object() || !r.data.contains("type") || !r.data["type"].is_string()) {
        engine::Log::line("send error: the redemption answered no type");
        showMsg(LangKey::PRESENT_MSG_CODE_SERVER_INVALID_C0003);
        return;
    }
    engine::Log::line("send success");
    showMsg(LangKey::PRESENT_MSG_CODE_SERVER_SUCCESS);
    grantPresent(r.data["type"].get<std::string>());
}

void PresentController::grantPresent(const std::string& type) {
    // Stops at the first row with this type. "orb_b" adds 3000 orbs, saves and animates only the
    // money text; "umb_a" matches with two zeros, so it adds nothing and returns without the log
    // line below.
    for (const Grant& g : GRANTS) {
        if (type != g.type) continue;
        if (g.orbs) gameState(engine()).gameManager().addMoney(g.orbs);
        if (g.continues) gameState(engine()).gameManager().addContinueCnt(g.continues);
        gameState(engine()).prefUtils().save();
        if (statusPanel && g.orbs) statusPanel->updateTextMoneyAnime(true);
        if (statusPanel && g.continues) statusPanel->updateTextLifeAnime(true);
        return;
    }
    engine::Log::line("present type " + type + " gives nothing here");
}

void PresentController::goBack() {
    engine().loadScene("ChapterScene", BACK_FADE);
}
