/*
 * Presses the battle's buttons by action name and passes other names on to the screen or gamepad
 * helpers. knows checks a name with no engine, so a script can be refused before a run, and press
 * later finds the battle controller and the button. The two must be kept in step: a name that only
 * knows accepts ends in press as a log line and false.
 */
#include "app/SimControls.h"

#include "app/PadActs.h"
#include "app/ScreenControls.h"
#include "app/SimPress.h"

#include "battle/LightItem.h"
#include "battle/LightPanel.h"
#include "battle/MainController.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"

namespace {

using simpress::controller;
using simpress::press;

bool open(engine::GameObject* panel) {
    return panel && panel->activeInHierarchy();
}

bool chooseLight(MainController& mc, const std::string& id) {
    LightPanel* panel = mc.lightPanel;
    if (!panel) return false;
    if (!open(panel->gameObject()) && !press(mc.btnPause, "the light button")) return false;
    const auto& list = mc.sharedState().gameManager().lightInfoList;
    // The loop has no break, so if two lights shared an id the last would win.
    int index = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->id == id) index = static_cast<int>(i);
    }
    if (index < 0 || !panel->contentsLight) {
        engine::Log::line("sim: no light " + id + " in the panel");
        return false;
    }
    int row = 0;
    for (engine::Transform* t : panel->contentsLight->transform().children()) {
        engine::GameObject* o = t->gameObject();
        // Destroyed rows can still be among the children, so they are skipped before counting. The
        // live rows must be in the order of lightInfoList: for index 2 with the first child
        // destroyed, the fourth child is pressed.
        if (o->isDestroyed()) continue;
        if (row++ != index) continue;
        auto* item = o->getComponent<LightItem>();
        if (!item || !press(item->btnLace, "the " + id + " row")) return false;
        return press(panel->buttonOpen, "the open button");
    }
    return false;
}

constexpr const char* ACTIONS[] = {"quick", "next",    "pause",       "resume",
                                   "stop",  "stop-ok", "stop-cancel", "light-cancel"};
constexpr std::string_view LIGHT_PREFIX = "light:";

}  // namespace

bool SimControls::knows(const std::string& action) {
    if (ScreenControls::handles(action)) return true;
    // substr(4) drops the prefix, so pad:a becomes a, and PadActs::PREFIX must stay four
    // characters long.
    if (action.starts_with(PadActs::PREFIX)) return PadActs::knows(action.substr(4));
    // SimRunner::act takes these two before press is called, which has no branch for them.
    if (action == "autopilot:on" || action == "autopilot:off") return true;
    // An id is needed but not looked up here, and chooseLight reports one that is not in the list.
    if (action.starts_with(LIGHT_PREFIX)) return action.size() > LIGHT_PREFIX.size();
    for (const char* known : ACTIONS) {
        if (action == known) return true;
    }
    return false;
}

bool SimControls::press(const std::string& action) {
    if (ScreenControls::handles(action)) return ScreenControls(engine_).press(action);
    if (action.starts_with(PadActs::PREFIX)) return PadActs::press(action.substr(4));
    MainController* mc = controller<MainController>(engine_);
    if (!mc) {
        engine::Log::line("sim: no battle for action " + action);
        return false;
    }
    if (action == "quick") return ::press(mc->btnQuick, "the fast-forward button");
    if (action == "next") return ::press(mc->btnNext, "the next-line button");
    if (action == "pause") return ::press(mc->btnMenu, "the pause button");
    if (action == "resume") return ::press(mc->btnPauseBack, "the resume button");
    if (action == "stop") {
        // From a running battle, stop takes two presses in one call: pause to bring up the panel,
        // then stop itself.
        if (!open(mc->panelPause) && !::press(mc->btnMenu, "the pause button")) return false;
        return ::press(mc->btnStop, "the stop button");
    }
    if (action == "stop-ok") return ::press(mc->btnStopOk, "the stop dialog's confirm");
    if (action == "stop-cancel") return ::press(mc->btnStopCancel, "the stop dialog's cancel");
    if (action.rfind("light:", 0) == 0) return chooseLight(*mc, action.substr(6));
    if (action == "light-cancel") {
        LightPanel* panel = mc->lightPanel;
        if (!panel) return false;
        if (!open(panel->gameObject()) && !::press(mc->btnPause, "the light button")) return false;
        return ::press(panel->btnCancel, "the light panel's back button");
    }
    engine::Log::line("sim: unknown action " + action);
    return false;
}
