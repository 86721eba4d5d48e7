#include "app/MenuControls.h"

#include "app/SimPress.h"

#include "data/GameDefine.h"
#include "data/LangUtils.h"
#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "screens/AboutController.h"
#include "screens/AdBonusController.h"
#include "screens/BonusController.h"
#include "screens/ConfigController.h"
#include "screens/ReviewController.h"
#include "screens/ShopController.h"
#include "screens/ShopItem.h"
#include "services/DesktopRewardedVideo.h"

namespace {

using simpress::controller;
using simpress::press;

// A button grown in from nothing is only there once it has some size.
bool grown(engine::Button* b) {
    return b && b->gameObject()->transform().localScale().x > 0.01f;
}

}  // namespace

bool MenuControls::handles(const std::string& action) {
    static const char* const names[] = {"keeper",  "present", "link", "gift",
                                        "equip:A", "equip:B", "flash"};
    for (const char* n : names) {
        if (action == n) return true;
    }
    if (action.rfind("lang:", 0) != 0) return false;
    for (LangUtils::LANGUAGE l : GameDefine::LANG_LIST) {
        if (action.substr(5) == LangUtils::getLangName(l)) return true;
    }
    return false;
}

bool MenuControls::press(const std::string& action, bool& pressed) {
    return shop(action, pressed) || config(action, pressed) || about(action, pressed) ||
           gift(action, pressed) || review(action, pressed);
}

bool MenuControls::shop(const std::string& action, bool& pressed) {
    auto* c = controller<ShopController>(engine_);
    if (!c) return false;
    if (action == "keeper") {
        pressed = ::press(c->buttonAttack, "the keeper's talk button");
    } else if (action == "present") {
        pressed = ::press(c->buttonShopPresent, "the present button");
    } else if (action == "link") {
        pressed = grown(c->buttonLink) && ::press(c->buttonLink, "the keeper's link");
        if (!grown(c->buttonLink)) engine::Log::line("sim: the keeper shows no link");
    } else if (action == "equip:A" || action == "equip:B") {
        ShopItem* row = action == "equip:A" ? c->tmpShopItemUmbA : c->tmpShopItemUmbB;
        pressed = row && ::press(row->btnChange, "the " + action.substr(6) + " toggle");
    } else if (action == "back") {
        pressed = ::press(c->buttonBack, "the back button");
    } else {
        return false;
    }
    return true;
}

bool MenuControls::config(const std::string& action, bool& pressed) {
    auto* c = controller<ConfigController>(engine_);
    if (!c) return false;
    if (action == "back" || action == "flash") {
        pressed = action == "back" ? ::press(c->btnBack, "the back button")
                                   : ::press(c->btnFlash, "the reduce-flashing toggle");
        return true;
    }
    if (action.rfind("lang:", 0) != 0) return false;
    pressed = false;
    if (!c->dropDownLang || !c->dropDownLang->gameObject()->activeInHierarchy()) {
        engine::Log::line("sim: the language choice is not there");
        return true;
    }
    const auto& list = GameDefine::LANG_LIST;
    for (size_t i = 0; i < list.size(); ++i) {
        if (LangUtils::getLangName(list[i]) != action.substr(5)) continue;
        c->dropDownLang->setValue(static_cast<int>(i));
        pressed = true;
    }
    return true;
}

bool MenuControls::about(const std::string& action, bool& pressed) {
    auto* c = controller<AboutController>(engine_);
    if (!c || action != "back") return false;
    pressed = ::press(c->btnBack, "the back button");
    return true;
}

bool MenuControls::gift(const std::string& action, bool& pressed) {
    if (auto* b = controller<BonusController>(engine_); b && action == "back") {
        pressed = ::press(b->btnBack, "the back button");
        return true;
    }
    auto* c = controller<AdBonusController>(engine_);
    if (!c) return false;
    if (action == "back") {
        pressed = ::press(c->btnBack, "the back button");
    } else if (action == "gift" || action == "reward") {
        pressed = ::press(c->btnOk, "the gift button");
    } else if (action == "reward-skip") {
        engine::GameObject* close = engine_.find(services::DesktopRewardedVideo::CLOSE_PATH);
        pressed = close
                      ? ::press(close->getComponent<engine::Button>(), "the advert's close control")
                      : ::press(c->btnOk, "the gift button");
    } else {
        return false;
    }
    return true;
}

bool MenuControls::review(const std::string& action, bool& pressed) {
    auto* c = controller<ReviewController>(engine_);
    if (!c || action != "back") return false;
    pressed = ::press(c->btnCancel, "the not-now button");
    return true;
}
