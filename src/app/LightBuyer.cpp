#include "app/LightBuyer.h"

#include <utility>

#include "app/SimControls.h"
#include "app/SimPress.h"
#include "battle/Girl.h"
#include "battle/LightPanel.h"
#include "battle/MainController.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LightInfo.h"
#include "data/PrefUtils.h"
#include "enemies/Enemy.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

LightBuyer::LightBuyer(engine::Engine& engine, SimControls& controls, std::string lightId)
    : engine_(engine), controls_(controls), lightId_(std::move(lightId)) {}

void LightBuyer::tick() {
    auto* mc = simpress::controller<MainController>(engine_);
    if (!mc || !buttonReady(*mc)) return;
    if (exposed()) {
        if (carrying(*mc, lightId_)) controls_.press("light:" + GameDefine::LIGHT_NORMAL);
        return;
    }
    if (!wanted(*mc) || !affordable(*mc)) return;
    if (controls_.press("light:" + lightId_)) ++bought_;
}

bool LightBuyer::exposed() const {
    auto* girl = simpress::controller<Girl>(engine_);
    return girl && girl->girlState != Girl::GirlState::Kasa;
}

bool LightBuyer::carrying(MainController& mc, const std::string& id) {
    const auto& current = mc.sharedState().gameManager().currentLightInfo;
    return current && current->id == id;
}

bool LightBuyer::buttonReady(MainController& mc) {
    if (mc.gameState != MainController::GameState::GamePlay) return false;
    if (mc.lightPanel && mc.lightPanel->gameObject()->activeInHierarchy()) return false;
    engine::Button* button = mc.btnPause;
    return button && button->gameObject()->activeInHierarchy() && button->interactable();
}

// A boss still fighting and the plain light on.
bool LightBuyer::wanted(MainController& mc) const {
    const auto& current = mc.sharedState().gameManager().currentLightInfo;
    Enemy* boss = mc.currentBoss();
    return boss && !boss->isDead() && (!current || current->id == GameDefine::LIGHT_NORMAL);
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
