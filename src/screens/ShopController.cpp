/*
 * Runs the shop screen: two umbrella rows, a keeper who speaks when pressed, and the ways out to
 * other scenes. start() labels and binds the controls, then creates the rows and draws their
 * state. The equipped umbrella is not cached here: handlers write the stored preferences and the
 * rows are redrawn from them. Each keeper press takes the next line, updates the speech text and
 * plays an animation that also shows or hides the link button.
 */
#include "screens/ShopController.h"

#include "battle/StatusPanel.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "data/ShopItemList.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/data/ResourceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenUi.h"
#include "screens/ShopItem.h"
#include "screens/SunUtils.h"

namespace tw = engine::tween;
using LangKey = LangUtils::KEY;

void ShopController::readFields(const engine::FieldReader& r) {
    r.readComponent("statusPanel", statusPanel);
    r.readComponent("kuma", kuma);
    r.readComponent("buttonLink", buttonLink);
    r.readComponent("buttonShopPresent", buttonShopPresent);
    r.readComponent("buttonAttack", buttonAttack);
    r.readComponent("buttonBack", buttonBack);
    r.readComponent("textKumaMsg", textKumaMsg);
    r.readComponent("textAboutUmb", textAboutUmb);
    r.read("shopItemTemplate", shopItemTemplate);
    r.readObject("itemList", itemList);
    r.read("kumaIdle", kumaIdle);
    r.read("kumaTalk", kumaTalk);
    r.read("kumaPoint", kumaPoint);
}

void ShopController::start() {
    label();
    bindControls();
    // The link button starts at zero size and grows only when a line with a link is spoken.
    if (buttonLink) buttonLink->gameObject()->transform().setLocalScale({0, 0, 0});
    if (kuma && !kumaIdle.empty()) kuma->setSprite(kumaIdle);
    // The rows must exist before the two calls below, which fill in the pointers' buttons and
    // frames and skip a null row.
    createRows();
    changeShopItemUmbA();
    changeShopItemUmbB();
}

void ShopController::label() {
    ScreenUi::label(engine(), buttonShopPresent, LangKey::SHOP_BTN_PRESENT);
    ScreenUi::label(engine(), buttonAttack, LangKey::SHOP_BTN_ATTACK);
    ScreenUi::label(engine(), buttonBack, LangKey::SHOP_BTN_BACK);
    ScreenUi::label(engine(), textAboutUmb, LangKey::SHOP_MSG_ABOUT_UMB);
    ScreenUi::label(engine(), textKumaMsg, LangKey::SHOP_MSG_FIRST);
}

void ShopController::bindControls() {
    ScreenUi::bind(buttonShopPresent, [this] { goPresent(); });
    ScreenUi::bind(buttonAttack, [this] { pressKuma(); });
    ScreenUi::bind(buttonBack, [this] { back(); });
    // The keeper's picture may carry a button of its own; pressing it does the same as
    // buttonAttack.
    if (!kuma) return;
    if (auto* b = kuma->gameObject()->getComponent<engine::Button>())
        ScreenUi::bind(b, [this] { pressKuma(); });
}

// The rows.

void ShopController::createRows() {
    // The built-in list is used unless the resource store has the list's text, which then replaces
    // it as a whole.
    std::vector<ShopItemInfo> list = ShopItemList::fallback();
    auto* store = engine().services().find<engine::ResourceStore>();
    if (auto text = store ? store->text(ShopItemList::RESOURCE_PATH) : nullptr)
        list = ShopItemList::parse(*text);
    tmpShopItemUmbA = createRow(ShopItemList::find(list, ShopItemList::UMB_A));
    tmpShopItemUmbB = createRow(ShopItemList::find(list, ShopItemList::UMB_B));
}

// Returns null when the list object, the template or its ShopItem component is missing; the shop
// then works without that row.
ShopItem* ShopController::createRow(const ShopItemInfo& info) {
    if (!itemList || shopItemTemplate.empty()) return nullptr;
    engine::GameObject* o =
        engine().instantiate(shopItemTemplate, {0, 0, 0}, &itemList->transform());
    ShopItem* row = o ? o->getComponent<ShopItem>() : nullptr;
    if (!row) return nullptr;
    // Position and scale are set again once the row sits under the list, so that it starts from
    // neutral local values.
    o->transform().setLocalPosition({0, 0, 0});
    o->transform().setLocalScale({1, 1, 1});
    if (row->textName) row->textName->setText(gameState(engine()).langUtils().Get(info.name));
    // An item without a detail key keeps the text the template came with.
    if (row->textDetail && !info.detail.empty())
        row->textDetail->setText(gameState(engine()).langUtils().Get(info.detail));
    if (row->image && !info.picture.empty()) row->image->setSprite("Item/" + info.picture);
    return row;
}

void ShopController::changeShopItemUmbA() {
    changeShopItemUmbCommon(tmpShopItemUmbA, gameState(engine()).prefUtils().loadUmb_A_Equip(),
                            [this] { changeUmbA_Equip(); });
}

void ShopController::changeShopItemUmbB() {
    changeShopItemUmbCommon(tmpShopItemUmbB, gameState(engine()).prefUtils().loadUmb_B_Equip(),
                            [this] { changeUmbB_Equip(); });
}

// Draws one row from its stored state and rebinds its button. The caption names what a press will
// do, not the current state: an equipped umbrella offers EQUIP_OFF.
void ShopController::changeShopItemUmbCommon(ShopItem* row, bool equip,
                                             std::function<void()> action) {
    if (!row) return;
    ScreenUi::bind(row->btnChange, std::move(action));
    ScreenUi::label(engine(), row->btnChange,
                    equip ? LangKey::SHOP_UMB_BTN_EQUIP_OFF : LangKey::SHOP_UMB_BTN_EQUIP_ON);
    row->setFrameColor(equip ? FRAME_EQUIPPED : FRAME_PLAIN);
    ScreenUi::setShown(row->btnChange, true);
}

// Equipping: at most one umbrella, flushed at once so a closed app keeps the choice.

void ShopController::changeUmbA_Equip() {
    // Toggles A and always clears B. With B equipped, the first press gives A on and B off; a
    // second press gives neither.
    storeEquip(!gameState(engine()).prefUtils().loadUmb_A_Equip(), false);
}

void ShopController::changeUmbB_Equip() {
    storeEquip(false, !gameState(engine()).prefUtils().loadUmb_B_Equip());
}

// Both values are written on each change, so choosing one umbrella releases the other.
void ShopController::storeEquip(bool a, bool b) {
    gameState(engine()).prefUtils().saveUmb_A_Equip(PrefUtils::getIntBool(a));
    gameState(engine()).prefUtils().saveUmb_B_Equip(PrefUtils::getIntBool(b));
    gameState(engine()).prefUtils().save();
    // Redrawn only after saving, because the rows read their state back from the preferences; both
    // are needed, since one press can change both.
    changeShopItemUmbA();
    changeShopItemUmbB();
    engine::Trace::to(engine(), "equip", {{"umbrella", equippedName()}});
}

// Reads the stored values, so the trace reports what was saved rather than what was asked for.
std::string ShopController::equippedName() {
    if (gameState(engine()).prefUtils().loadUmb_A_Equip()) return ShopItemList::UMB_A;
    if (gameState(engine()).prefUtils().loadUmb_B_Equip()) return ShopItemList::UMB_B;
    return "none";
}

// The keeper.

void ShopController::pressKuma() {
    const auto& lines = gameState(engine()).langUtils().getShopMsgList();
    // An empty list keeps the greeting and no link.
    ShopMsgInfo line{gameState(engine()).langUtils().Get(LangKey::SHOP_MSG_FIRST), ""};
    if (!lines.empty()) {
        // The index is a public field, so it is brought back into range before it is used.
        if (msgKumaIndex < 0 || msgKumaIndex >= static_cast<int>(lines.size())) msgKumaIndex = 0;
        line = lines[msgKumaIndex];
        ++msgKumaIndex;
    }
    textMsgUpdate(line.msg);
    // The speech text and the keeper run on separate sequences, so both start moving on the same
    // press.
    squashKuma(line.url);
    if (msgKumaIndex >= static_cast<int>(lines.size())) msgKumaIndex = 0;
}

void ShopController::squashKuma(const std::string& url) {
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    if (kuma) {
        // The pointing pose goes with a line that has a link, the talking pose with one that has
        // none. An empty picture name leaves the current sprite.
        const std::string& pose = url.empty() ? kumaTalk : kumaPoint;
        if (!pose.empty()) kuma->setSprite(pose);
        engine::GameObject* k = kuma->gameObject();
        seq->append(tw::scaleTo(k, engine::Vec3{1, 0.5f, 1}, 0.25f));
        seq->append(tw::scaleTo(k, engine::Vec3{1, 1.2f, 1}, 0.25f));
        seq->append(tw::scaleTo(k, engine::Vec3{1, 1, 1}, 0.25f));
    } else {
        // The same 3 x 0.25 s as the squash, so the link button changes at the same time without a
        // keeper.
        seq->appendInterval(0.75f);
    }
    if (!buttonLink) return;
    // The old link is dropped at once, before the animation, so the button cannot open the
    // previous line's address while the new line is shown.
    buttonLink->removeAllListeners();
    engine::GameObject* link = buttonLink->gameObject();
    if (!url.empty()) {
        // The address is captured by copy: the parameter refers to a local of pressKuma(), which
        // is gone by the time the button is pressed.
        buttonLink->addListener([this, url] { openBrowser(url); });
        seq->append(tw::scaleTo(link, engine::Vec3{1, 1, 1}, 0.2f));
    } else {
        seq->append(tw::scaleTo(link, engine::Vec3{0, 0, 0}, 0.2f));
    }
}

void ShopController::textMsgUpdate(const std::string& msg) {
    if (!textKumaMsg) return;
    textKumaMsg->setText(msg);
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(textKumaMsg->gameObject()->shared_from_this());
    seq->append(tw::scaleTo(textKumaMsg->gameObject(), engine::Vec3{1.2f, 1.2f, 1}, 0.2f));
    seq->append(tw::scaleTo(textKumaMsg->gameObject(), engine::Vec3{1, 1, 1}, 0.2f));
}

void ShopController::openBrowser(const std::string& url) {
    SunUtils::openBrowser(engine(), url);
}

// Leaving.

void ShopController::goPresent() {
    // Compared before counting: the tenth press finds 9, which equals 10 - 1. Testing for equality
    // means that later presses do not load the scene again.
    const bool tenth = presentClickCnt == PRESENT_PRESSES - 1;
    ++presentClickCnt;
    if (tenth) engine().loadScene("PresentScene", PRESENT_FADE);
}

void ShopController::back() {
    engine().loadScene("ChapterScene", BACK_FADE);
}
