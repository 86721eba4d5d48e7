#include "app/LightBuyer.h"

#include <utility>

#include "app/SimControls.h"
#include "app/SimPress.h"
#include "battle/LightPanel.h"
#include "battle/MainController.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LightInfo.h"
#include "data/PrefUtils.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

LightBuyer::LightBuyer(engine::Engine& engine, SimControls& controls, std::string lightId)
    : engine_(engine), controls_(controls), lightId_(std::move(lightId)) {}

void LightBuyer::tick() {
    auto* mc = simpress::controller<MainController>(engine_);
    if (!mc || !wanted(*mc) || !affordable(*mc)) return;
    if (controls_.press("light:" + lightId_)) ++bought_;
}

// A boss in the fight, the plain light on, and the light button there to press.
bool LightBuyer::wanted(MainController& mc) const {
    if (mc.gameState != MainController::GameState::GamePlay || !mc.currentBoss()) return false;
    const auto& current = mc.sharedState().gameManager().currentLightInfo;
    if (current && current->id != GameDefine::LIGHT_NORMAL) return false;
    if (mc.lightPanel && mc.lightPanel->gameObject()->activeInHierarchy()) return false;
    engine::Button* button = mc.btnPause;
    return button && button->gameObject()->activeInHierarchy() && button->interactable();
}

// As the panel decides whether its open button can be pressed.
bool LightBuyer::affordable(MainController& mc) const {
    GameManager& manager = mc.sharedState().gameManager();
    if (mc.sharedState().prefUtils().loadLightCnt(lightId_) > 0) return true;
    for (const auto& info : manager.lightInfoList) {
        if (info && info->id == lightId_) return manager.getMoney() >= info->money;
    }
    return false;
}
