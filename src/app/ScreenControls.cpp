/*
 * Turns the action names of the screens around the battle into button presses. handles tests a
 * name without looking at the screen, while press looks for the controllers now alive and presses
 * the button of the one that takes the name. The helpers are tried in a fixed order, because share
 * and back belong to several screens, and the last one tried logs when no screen took them.
 * Nothing is stored between presses but the engine reference.
 */
#include "app/ScreenControls.h"

#include "app/SimPress.h"

#include "app/CloudScreenControls.h"
#include "app/CollectionControls.h"
#include "app/MenuControls.h"

#include <map>

#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "screens/ChapterController.h"
#include "screens/ChapterListItem.h"
#include "screens/ContinueController.h"
#include "screens/GameoverController.h"
#include "screens/ShareController.h"
#include "services/DesktopRewardedVideo.h"

namespace {

using simpress::controller;
using simpress::noControl;
using simpress::press;

// The names here must match the menus list in handles. They do not follow the member names: about
// presses btnTitle, and mail presses btnAbout.
engine::Button* menuButton(ChapterController& c, const std::string& name) {
    const std::map<std::string, engine::Button*> buttons = {
        {"shop", c.btnShop},   {"about", c.btnTitle}, {"book", c.btnBook}, {"config", c.btnConfig},
        {"sound", c.btnSound}, {"gift", c.btnGift},   {"mail", c.btnAbout}};
    auto it = buttons.find(name);
    return it == buttons.end() ? nullptr : it->second;
}

}  // namespace

bool ScreenControls::handles(const std::string& action) {
    if (MenuControls::handles(action) || CollectionControls::handles(action) ||
        CloudScreenControls::handles(action))
        return true;
    static const char* const names[] = {"play",   "play-hard",   "continue-yes", "continue-no",
                                        "reward", "reward-skip", "back",         "share"};
    for (const char* n : names) {
        if (action == n) return true;
    }
    if (action.rfind("select:", 0) == 0) {
        const std::string row = action.substr(7);
        // At most five digits, so a row is no more than 99999 and stoi in chapterSelect cannot
        // overflow.
        return !row.empty() && row.size() < 6 &&
               row.find_first_not_of("0123456789") == std::string::npos;
    }
    static const char* const menus[] = {"shop", "about", "book", "config", "sound", "gift", "mail"};
    for (const char* m : menus) {
        if (action == std::string("menu:") + m) return true;
    }
    return false;
}

bool ScreenControls::press(const std::string& action) {
    bool pressed = false;
    // Must come first, since the continue and game over helpers answer to share or back as well.
    // It is silent when no share screen is up, and the action passes on to them.
    if (shareScreen(action)) return true;
    // The return value says the action was taken, and pressed then holds whether the button went
    // down.
    if (MenuControls(engine_).press(action, pressed)) return pressed;
    if (CollectionControls(engine_).claim(action, pressed)) return pressed;
    if (CloudScreenControls::handles(action) && CloudScreenControls(engine_).press(action))
        return true;
    // A collection action that claim did not take stops here with a log line.
    if (CollectionControls::handles(action)) return noControl(action);
    if (chapterSelect(action) || continueScreen(action) || gameoverScreen(action)) return true;
    return false;
}

bool ScreenControls::chapterSelect(const std::string& action) {
    bool mine = action == "play" || action == "play-hard" || action.rfind("select:", 0) == 0 ||
                action.rfind("menu:", 0) == 0;
    if (!mine) return false;
    auto* c = controller<ChapterController>(engine_);
    if (!c) return noControl(action);
    // The leading :: is needed, as a plain press would name the member function.
    if (action == "play") return ::press(c->btnPlay, "the play button");
    if (action == "play-hard") return ::press(c->btnPlayHard, "the hard play button");
    if (action.rfind("menu:", 0) == 0) {
        engine::Button* b = menuButton(*c, action.substr(5));
        return b ? ::press(b, "the " + action.substr(5) + " button") : noControl(action);
    }
    // Stays -1 if stoi throws, which the range test below turns down. With eight items, select:7
    // is the last row that can pass.
    int row = -1;
    try {
        row = std::stoi(action.substr(7));
    } catch (...) {
    }
    if (row < 0 || row >= static_cast<int>(c->chapterItemList.size()) || !c->chapterItemList[row])
        return noControl(action);
    return ::press(c->chapterItemList[row]->btnSelect, "row " + std::to_string(row));
}

bool ScreenControls::continueScreen(const std::string& action) {
    auto* c = controller<ContinueController>(engine_);
    if (action == "continue-yes" || action == "continue-no") {
        if (!c) return noControl(action);
        return ::press(action == "continue-yes" ? c->btnYes : c->btnNo,
                       "the " + action + " button");
    }
    // Without a continue screen, share falls through silently so that gameoverScreen can try it.
    if (action == "share" && c) return ::press(c->btnShare, "the share button");
    return false;
}

bool ScreenControls::shareScreen(const std::string& action) {
    if (action != "share" && action != "back") return false;
    auto* c = controller<ShareController>(engine_);
    if (!c) return false;
    return ::press(action == "share" ? c->btnShare : c->btnBack, "the " + action + " button");
}

bool ScreenControls::gameoverScreen(const std::string& action) {
    if (action != "reward" && action != "reward-skip" && action != "back" && action != "share")
        return false;
    auto* c = controller<GameoverController>(engine_);
    if (!c) {
        // The advert can be closed even with no game over controller alive.
        if (action == "reward-skip" && closeAdvertEarly()) return true;
        return noControl(action);
    }
    if (action == "back") return ::press(c->btnBack, "the back button");
    if (action == "share") return ::press(c->btnShare, "the share button");
    if (action == "reward") return ::press(c->btnReward, "the reward button");
    // Ask for the video unless it is already up, then close it at once.
    if (!engine_.find(services::DesktopRewardedVideo::CLOSE_PATH) &&
        !::press(c->btnReward, "the reward button"))
        return false;
    return closeAdvertEarly();
}

bool ScreenControls::closeAdvertEarly() {
    engine::GameObject* close = engine_.find(services::DesktopRewardedVideo::CLOSE_PATH);
    if (!close) {
        engine::Log::line("sim: no advert showing to close");
        return false;
    }
    return ::press(close->getComponent<engine::Button>(), "the advert's close control");
}
