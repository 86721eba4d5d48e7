/*
 * Runs the choice and payment of a light. reload() rebuilds the rows from the game manager's list
 * and selects the equipped light; pressing a row goes to selectSunLight, which refreshes the
 * details, the balance and the open button. openLight then spends a stored use or money, makes the
 * selection the current light and closes the panel through the director. The selection is shared
 * state: selectLightInfo is what will be paid for, and selectLightItem is the row drawn in yellow.
 */
#include "battle/LightPanel.h"

#include <fmt/format.h>

#include "battle/LightItem.h"
#include "battle/MainController.h"
#include "battle/SoundController.h"
#include "battle/StatusPanel.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/LightInfo.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Color YELLOW{1, 0.92f, 0.016f, 1};
constexpr engine::Color GRAY{0.5f, 0.5f, 0.5f, 1};

// One of the battle's effects, when there is a battle with sound to play it.
void playSound(MainController* director, engine::AudioSource* SoundController::*effect) {
    // A missing director, sound controller or effect just means silence, so callers need no checks
    // of their own.
    SoundController* sound = director ? director->soundController : nullptr;
    if (sound && sound->*effect) (sound->*effect)->play();
}

// The shortest decimal form: 2 is "2", 1.5 is "1.5".
std::string shortest(float v) {
    return fmt::format("{}", v);
}

}  // namespace

void LightPanel::readFields(const engine::FieldReader& r) {
    r.readComponent("mainController", mainController);
    r.readComponent("textExplain", textExplain);
    r.readComponent("textLightName", textLightName);
    r.readComponent("textLightDetail", textLightDetail);
    r.read("preItemLight", preItemLight);
    r.readObject("contentsLight", contentsLight);
    r.readComponent("buttonOpen", buttonOpen);
    r.readComponent("btnCancel", btnCancel);
    r.readComponent("textBalance", textBalance);
    r.readComponent("textReason", textReason);
}

void LightPanel::start() {
    if (textExplain)
        gameState(engine()).langUtils().applyLangForText(*textExplain,
                                                         LangUtils::KEY::STATUS_MSG_EXPLAIN);
    if (buttonOpen) {
        gameState(engine()).langUtils().applyLangForButton<engine::Text>(
            *buttonOpen->gameObject(), LangUtils::KEY::STATUS_BTN_SELECT);
        gameState(engine()).langUtils().applyFontForButton<engine::Text>(*buttonOpen->gameObject());
        // Cleared first, so that one press runs openLight, and so pays, only once.
        buttonOpen->removeAllListeners();
        buttonOpen->addListener([this] { openLight(); });
    }
    if (btnCancel) {
        btnCancel->removeAllListeners();
        btnCancel->addListener([this] { cancel(); });
    }
    for (engine::Text* t : {textExplain, textLightName, textLightDetail, textBalance, textReason}) {
        if (t) gameState(engine()).langUtils().applyFontForText(*t);
    }
}

// Starts from an empty list each time, so prices and remaining uses are read again. It also brings
// back the open button, which openLight hides after a purchase.
void LightPanel::reload() {
    if (buttonOpen) buttonOpen->gameObject()->setActive(true);
    if (!contentsLight) return;
    for (engine::Transform* c : contentsLight->transform().children())
        engine().destroy(c->gameObject());
    // The old rows are being destroyed; without this, selectSunLight would try to recolour one of
    // them as the former selection.
    selectLightItem = nullptr;
    const auto& list = gameState(engine()).gameManager().lightInfoList;
    for (size_t i = 0; i < list.size(); ++i) {
        const LightInfo& info = *list[i];
        engine::GameObject* rowObj =
            engine().instantiate(preItemLight, {0, 0, 0}, &contentsLight->transform());
        LightItem* row = rowObj ? rowObj->getComponent<LightItem>() : nullptr;
        if (!row) continue;
        rowObj->transform().setLocalScale({1, 1, 1});
        int n = gameState(engine()).prefUtils().loadLightCnt(info.id);
        if (row->textMoney) {
            // A price of 120 with no stored uses reads "x120"; with 3 uses stored the label reads
            // x0 and the 3 uses left, since the next use costs no money.
            row->textMoney->setText(n <= 0 ? "x" + std::to_string(info.money)
                                           : "x0(残り" + std::to_string(n) + "回)");
        }
        if (row->btnLace) {
            if (auto* img = row->btnLace->gameObject()->getComponent<engine::Image>()) {
                img->setSprite("Lace/" + info.img);
            }
            int index = static_cast<int>(i);
            // The index and row are captured by value because these locals are gone by the time
            // the button is pressed.
            row->btnLace->addListener([this, index, row] { selectSunLight(index, row); });
        }
        // Compared by id, so the match does not depend on both pointers naming the same LightInfo
        // object. With no current light, no row is selected here.
        if (gameState(engine()).gameManager().currentLightInfo &&
            info.id == gameState(engine()).gameManager().currentLightInfo->id) {
            selectLightInfo = list[i];
            selectLightItem = row;
            selectSunLight(static_cast<int>(i), row);
        }
    }
}

// Puts the former row back to its plain look, marks the new one and refreshes what depends on the
// choice. An index outside the list or a null row leaves the present selection as it was. Nothing
// is paid here.
void LightPanel::selectSunLight(int index, LightItem* lightItem) {
    GameManager& manager = gameState(engine()).gameManager();
    LangUtils& lang = gameState(engine()).langUtils();
    const auto& list = manager.lightInfoList;
    if (index < 0 || index >= static_cast<int>(list.size()) || !lightItem) return;
    if (selectLightItem && selectLightItem != lightItem) {
        if (selectLightItem->btnLace) {
            if (auto* img = selectLightItem->btnLace->gameObject()->getComponent<engine::Image>()) {
                img->setColor(engine::Color::white());
            }
        }
        if (selectLightItem->textMoney) selectLightItem->textMoney->gameObject()->setActive(true);
        if (selectLightItem->moneyImage) selectLightItem->moneyImage->gameObject()->setActive(true);
    }
    selectLightInfo = list[static_cast<size_t>(index)];
    selectLightItem = lightItem;
    if (lightItem->btnLace) {
        if (auto* img = lightItem->btnLace->gameObject()->getComponent<engine::Image>())
            img->setColor(YELLOW);
    }
    const LightInfo& info = *selectLightInfo;
    if (textLightName) textLightName->setText(getLightNameWithLang(info.id));
    // A time of 0 or less stands for no limit and is shown with the infinity text instead of the
    // number.
    std::string timePart =
        lang.Get(LangUtils::KEY::STATUS_MSG_LIGHT_TIME) + ":" +
        (info.time <= 0 ? lang.Get(LangUtils::KEY::STATUS_MSG_LIGHT_TIME_INFINITY)
                        : std::to_string(info.time));
    if (textLightDetail) {
        textLightDetail->setText(getLightDetailWithLang(info.id) + "\n(" +
                                 lang.Get(LangUtils::KEY::STATUS_MSG_LIGHT_SPEED) + ":" +
                                 shortest(info.speed) + "   " +
                                 lang.Get(LangUtils::KEY::STATUS_MSG_LIGHT_ATTACK) + ":" +
                                 std::to_string(info.attack) + "   " + timePart + ")");
    }
    int n = gameState(engine()).prefUtils().loadLightCnt(info.id);
    // Either enough money or a stored use will do. With 30 money and a price of 50 the button is
    // greyed; with one stored use it is enabled, and the price passed on becomes 0.
    bool affordable = manager.getMoney() >= info.money || n > 0;
    if (buttonOpen) buttonOpen->setInteractable(affordable);
    changeButtonAndTextColor(affordable ? engine::Color::white() : GRAY);
    showBalance(affordable, n > 0 ? 0 : info.money);
}

void LightPanel::giftCheapLight(GameState& state) {
    std::shared_ptr<LightInfo> cheap;
    for (const auto& info : state.gameManager().lightInfoList) {
        // Free lights are passed over, and the strict comparison keeps the first of equally cheap
        // ones. Among prices 0, 50 and 30, the light at 30 is chosen.
        if (info && info->money > 0 && (!cheap || info->money < cheap->money)) cheap = info;
    }
    PrefUtils& prefs = state.prefUtils();
    // A count of 1 or more is left alone, so calling this twice in a row still leaves one use. A
    // list with no paid light gives nothing.
    if (!cheap || prefs.loadLightCnt(cheap->id) >= 1) return;
    prefs.saveLightCnt(cheap->id, 1);
    engine::Log::line("light gift: " + cheap->id);
}

// A greyed control says why: the balance against the price, in plain numbers.
void LightPanel::showBalance(bool affordable, int price) {
    LangUtils& lang = gameState(engine()).langUtils();
    int money = gameState(engine()).gameManager().getMoney();
    if (textBalance) {
        std::string line = lang.Get("STATUS_MSG_BALANCE") + ": " + std::to_string(money);
        // The price appears only when it cannot be met: with 30 money against 50 the line ends in
        // "30 / 50", otherwise in "30".
        if (!affordable) line += " / " + std::to_string(price);
        textBalance->setText(line);
    }
    if (textReason) {
        textReason->setText(affordable ? "" : lang.Get("STATUS_MSG_NOT_ENOUGH"));
    }
}

// Pays for the selection and equips it. The balance is not compared with the price here: this
// relies on selectSunLight having disabled the button when the light cannot be paid for. With no
// selection it does nothing.
void LightPanel::openLight() {
    GameManager& manager = gameState(engine()).gameManager();
    PrefUtils& prefs = gameState(engine()).prefUtils();
    if (!selectLightInfo) return;
    const LightInfo& info = *selectLightInfo;
    int n = prefs.loadLightCnt(info.id);
    // Stored uses go before money: with 2 left the count becomes 1 and the balance is untouched.
    if (n > 0) {
        prefs.saveLightCnt(info.id, n - 1);
        prefs.save();
    } else {
        int before = manager.getMoney();
        manager.subMoney(info.money);
        // Traced only if the balance moved, so a light with a price of 0 leaves no money entry.
        if (manager.getMoney() != before)
            engine::Trace::to(engine(), "money", {{"value", manager.getMoney()}});
    }
    // Comes after the payment, so that the refreshed amount can be the new balance.
    if (mainController && mainController->statusPanel)
        mainController->statusPanel->updateTextMoneyAnime(false);
    if (selectLightItem && selectLightItem->btnLace) {
        if (auto* img = selectLightItem->btnLace->gameObject()->getComponent<engine::Image>())
            img->setColor(YELLOW);
    }
    // Has to be set before close(), which tells the director that the light has changed; the new
    // light must already be in place by then.
    manager.currentLightInfo = selectLightInfo;
    if (buttonOpen) buttonOpen->gameObject()->setActive(false);
    playSound(mainController, &SoundController::seBuy);
    close();
}

// Passes true for a changed light, where cancel() passes false; that flag is all the director
// learns from the panel about the outcome.
void LightPanel::close() {
    if (mainController) mainController->closeStatus(true);
}

void LightPanel::cancel() {
    playSound(mainController, &SoundController::seButton);
    if (mainController) mainController->closeStatus(false);
}

// Maps a light's id to its name in the current language. An id not listed gives an empty string,
// so a new light needs a branch both here and in getLightDetailWithLang.
std::string LightPanel::getLightNameWithLang(const std::string& id) const {
    using K = LangUtils::KEY;
    const LangUtils& lang = gameState(engine()).langUtils();
    if (id == GameDefine::LIGHT_NORMAL) return lang.Get(K::STATUS_LIGHT_SINGLE_NAME);
    if (id == GameDefine::LIGHT_CROSS) return lang.Get(K::STATUS_LIGHT_CROSS_NAME);
    if (id == GameDefine::LIGHT_3WAY) return lang.Get(K::STATUS_LIGHT_3WAY_NAME);
    if (id == GameDefine::LIGHT_SIGNAL) return lang.Get(K::STATUS_LIGHT_ACCORDION_NAME);
    if (id == GameDefine::LIGHT_FLARE) return lang.Get(K::STATUS_LIGHT_FLARE_NAME);
    return "";
}

// Must cover the same ids as getLightNameWithLang, or a light would show its name without a
// description.
std::string LightPanel::getLightDetailWithLang(const std::string& id) const {
    using K = LangUtils::KEY;
    const LangUtils& lang = gameState(engine()).langUtils();
    if (id == GameDefine::LIGHT_NORMAL) return lang.Get(K::STATUS_LIGHT_SINGLE_DETAIL);
    if (id == GameDefine::LIGHT_CROSS) return lang.Get(K::STATUS_LIGHT_CROSS_DETAIL);
    if (id == GameDefine::LIGHT_3WAY) return lang.Get(K::STATUS_LIGHT_3WAY_DETAIL);
    if (id == GameDefine::LIGHT_SIGNAL) return lang.Get(K::STATUS_LIGHT_ACCORDION_DETAIL);
    if (id == GameDefine::LIGHT_FLARE) return lang.Get(K::STATUS_LIGHT_FLARE_DETAIL);
    return "";
}

void LightPanel::changeButtonAndTextColor(engine::Color c) {
    if (!buttonOpen) return;
    // setColors takes three colours together, so the pressed and disabled ones are read back and
    // passed in unchanged. The label is tinted separately.
    buttonOpen->setColors(c, buttonOpen->pressedColor(), buttonOpen->disabledColor());
    if (engine::Text* label = buttonOpen->label()) label->setColor(c);
}
