/*
 * Works the light panel for a simulated player, one decision per tick. Each tick updates how long
 * the girl has been covered, and stops there unless the light button can be used. Out in the open
 * it only switches back to the plain light; under cover for long enough it buys the chosen one, if
 * a boss, the distance of creatures and the price allow. Presses go through SimControls, and the
 * game's state is read afresh each time.
 */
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

namespace {

constexpr float CALM_DISTANCE = 6.0f;  // units from her within which a creature is a threat
constexpr float SAFE_SECONDS = 4.0f;   // under her umbrella this long before a switch

}  // namespace

LightBuyer::LightBuyer(engine::Engine& engine, SimControls& controls, std::string lightId)
    : engine_(engine), controls_(controls), lightId_(std::move(lightId)) {}

void LightBuyer::tick(float dt) {
    // Counted even while the button is unusable, so cover gained then is not lost. At a step of
    // 0.5 the wait of 4 seconds is met on the eighth covered tick.
    safeFor_ = exposed() ? 0 : safeFor_ + dt;
    auto* mc = simpress::controller<MainController>(engine_);
    if (!mc || !buttonReady(*mc)) return;
    if (safeFor_ <= 0) {
        // Only the chosen light is swapped back, and this press is not counted in bought_.
        if (carrying(*mc, lightId_)) controls_.press("light:" + GameDefine::LIGHT_NORMAL);
        return;
    }
    if (safeFor_ < SAFE_SECONDS || !wanted(*mc) || !calm() || !affordable(*mc)) return;
    // Counted only when the press reports success; otherwise the next tick tries again.
    if (controls_.press("light:" + lightId_)) ++bought_;
}

// The switch holds the sun still for two seconds: only with no creature near her.
bool LightBuyer::calm() const {
    auto* girl = simpress::controller<Girl>(engine_);
    // With no girl, exposed() says false and the timer runs on, so this refusal is what blocks a
    // purchase.
    if (!girl) return false;
    engine::Vec3 at = girl->gameObject()->transform().position();
    for (const auto& o : engine_.objects()) {
        if (o->isDestroyed() || o->tag() != GameDefine::TAG_ENEMY || !o->activeInHierarchy())
            continue;
        // A creature at exactly 6 units does not count as near.
        if ((o->transform().position() - at).length() < CALM_DISTANCE) return false;
    }
    return true;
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
    // No current light is treated as the plain one.
    return boss && !boss->isDead() && (!current || current->id == GameDefine::LIGHT_NORMAL);
}

// As the panel decides whether its open button can be pressed.
bool LightBuyer::affordable(MainController& mc) const {
    GameManager& manager = mc.sharedState().gameManager();
    // A stored use is enough whatever the orbs. Otherwise the price must be covered, equality
    // included, and an id missing from the list is refused.
    if (mc.sharedState().prefUtils().loadLightCnt(lightId_) > 0) return true;
    for (const auto& info : manager.lightInfoList) {
        if (info && info->id == lightId_) return manager.getMoney() >= info->money;
    }
    return false;
}
