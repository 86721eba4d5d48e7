/*
 * Turns action words from a simulated player into presses on the menu screens. One test tells
 * which words belong here, whatever screen is open; the press itself goes to the screens in a
 * fixed order until one claims the word. Claiming and succeeding are separate: the return value
 * says a screen took the action, and the pressed flag says whether its control really worked. Most
 * controls go through the shared press helper, while sliders get pointer events and the language
 * list is set directly.
 */
#include "app/MenuControls.h"

#include "app/SimPress.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/GameDefine.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFrame.h"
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

// "volume:bgm:5" or "volume:se:0": the group and a step within the slider's range.
std::optional<std::pair<std::string, int>> volumeOf(const std::string& action) {
    static const std::string PREFIX = "volume:";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (action.rfind(PREFIX, 0) != 0) return std::nullopt;
    const std::string rest = action.substr(PREFIX.size());
    const size_t colon = rest.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string group = rest.substr(0, colon), steps = rest.substr(colon + 1);
    // Digits only, and at most three of them, keep stoi from throwing. "volume:bgm:5" gives bgm
    // and 5, while "volume:se:-1" fails on the minus sign.
    if ((group != "bgm" && group != "se") || steps.empty() || steps.size() > 3 ||
        steps.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(steps);
    if (n > PrefUtils::VOLUME_MAX) return std::nullopt;
    return std::make_pair(group, n);
}

// A finger taps the slider where `steps` lies on it and lifts, through the UI's events.
bool slide(engine::Engine& e, engine::Slider* s, int steps, const std::string& what) {
    auto* events = e.services().find<engine::EventSystem>();
    if (!s || !events || !s->gameObject()->activeInHierarchy() || !s->interactable()) {
        engine::Log::line("sim: " + what + " is not there to move");
        return false;
    }
    const engine::DesignRect r = engine::UiFrame::of(*s->gameObject()).screenRect();
    const float span = s->maxValue() - s->minValue();
    // Turns the step into a fraction of the range: on a slider from 0 to 10, step 5 gives 0.5, the
    // middle. An empty range gives 0 instead of dividing by zero.
    const float t = span > 0 ? (static_cast<float>(steps) - s->minValue()) / span : 0.0f;
    // Just inside the ends, so the tap lands on the slider.
    const engine::Vec2 at{r.x + r.w * std::clamp(t, 0.005f, 0.995f), r.y + r.h * 0.5f};
    // Down and up at the same point make a tap, not a drag.
    events->pointerDown(at);
    events->pointerUp(at);
    return true;
}

// A button grown in from nothing is only there once it has some size.
bool grown(engine::Button* b) {
    return b && b->gameObject()->transform().localScale().x > 0.01f;
}

}  // namespace

// Words such as "back", "reward" and "reward-skip" are not claimed here, though press() accepts
// them. Volumes and languages are checked in full, so a step out of range or an unlisted language
// is refused.
bool MenuControls::handles(const std::string& action) {
    static const char* const names[] = {"keeper",  "present", "link", "gift",
                                        "equip:A", "equip:B", "flash"};
    for (const char* n : names) {
        if (action == n) return true;
    }
    if (volumeOf(action)) return true;
    if (action.rfind("lang:", 0) != 0) return false;
    for (LangUtils::LANGUAGE l : GameDefine::LANG_LIST) {
        if (action.substr(5) == LangUtils::getLangName(l)) return true;
    }
    return false;
}

// Stops at the first screen that claims the action. The order matters for "back", which several
// screens accept: if two are present, the earlier one here gets it.
bool MenuControls::press(const std::string& action, bool& pressed) {
    return shop(action, pressed) || config(action, pressed) || about(action, pressed) ||
           gift(action, pressed) || review(action, pressed);
}

bool MenuControls::shop(const std::string& action, bool& pressed) {
    auto* c = controller<ShopController>(engine_);
    if (!c) return false;
    if (action == "keeper") {
        // The leading :: picks the free helper; a plain press would name this class's own member.
        pressed = ::press(c->buttonAttack, "the keeper's talk button");
    } else if (action == "present") {
        pressed = ::press(c->buttonShopPresent, "the present button");
    } else if (action == "link") {
        // The size is tested first, so a link still shrunk to nothing is never pressed. The action
        // counts as taken all the same, with pressed false.
        pressed = grown(c->buttonLink) && ::press(c->buttonLink, "the keeper's link");
        if (!grown(c->buttonLink)) engine::Log::line("sim: the keeper shows no link");
    } else if (action == "equip:A" || action == "equip:B") {
        ShopItem* row = action == "equip:A" ? c->tmpShopItemUmbA : c->tmpShopItemUmbB;
        // A missing row gives false without a press. The text after "equip:" is the A or B used in
        // the message.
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
    if (auto volume = volumeOf(action)) {
        const bool music = volume->first == "bgm";
        pressed = slide(engine_, music ? c->sliderBgm : c->sliderSe, volume->second,
                        music ? "the music slider" : "the sound slider");
        return true;
    }
    if (action.rfind("lang:", 0) != 0) return false;
    // Set first, so a missing dropdown or an unmatched name still claims the action but reports no
    // press.
    pressed = false;
    if (!c->dropDownLang || !c->dropDownLang->gameObject()->activeInHierarchy()) {
        engine::Log::line("sim: the language choice is not there");
        return true;
    }
    const auto& list = GameDefine::LANG_LIST;
    for (size_t i = 0; i < list.size(); ++i) {
        if (LangUtils::getLangName(list[i]) != action.substr(5)) continue;
        // The value is the position in LANG_LIST, so the dropdown's options must keep the same
        // order as that list.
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
    // The bonus screen takes only "back"; any other word falls through to the advert bonus screen
    // below.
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
        // The close control is looked up at each call. Without one the gift button is pressed, so
        // the same word sent again once the control exists presses that instead.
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
    // This screen has no back button in use here, so "back" means declining.
    pressed = ::press(c->btnCancel, "the not-now button");
    return true;
}
