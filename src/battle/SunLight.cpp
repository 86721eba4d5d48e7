/*
 * Runs the life of one light: start finds the sun and sets the time limit, update counts it down
 * and fades the lace, and running out hands control back to the sun for a switch. Subclasses add
 * their own behaviour through startExe, updateExe and updateStopExe. The time limit advances only
 * while the sun may turn, but updateExe is still called when it may not.
 */
#include "battle/SunLight.h"

#include "battle/Sun.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/device/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace {
constexpr float BLINK_SECONDS = 5.0f;
constexpr float BLINK_ON_ALPHA = 0.5f;
constexpr float BLINK_OFF_ALPHA = 0.1f;
// With flashing reduced: two blinks a second, closer together in brightness.
constexpr float REDUCED_BLINK_STEP = 0.25f;
constexpr float REDUCED_ON_ALPHA = 0.4f;
constexpr float REDUCED_OFF_ALPHA = 0.2f;
}  // namespace

void SunLight::readFields(const engine::FieldReader& r) {
    r.readObject("laceObject", laceObject);
    r.readObject("lightObject", lightObject);
    r.read("speed", speed);
    r.read("attack", attack);
    r.read("time", time);
}

void SunLight::start() {
    init();
}

void SunLight::init() {
    if (lightObject) lightObject->transform().setLocalScale({0, 0, 0});
    if (laceObject) laceObject->transform().setLocalScale({0, 1, 1});
    engine::Transform* parent = transform().parent();
    sun = parent ? parent->gameObject()->getComponent<Sun>() : nullptr;
    spLaceRenderer = laceObject ? laceObject->getComponent<engine::SpriteRenderer>() : nullptr;
    reduced_ = gameState(engine()).prefUtils().loadReduceFlash();
    if (reduced_) ctFlash = engine::CountTimer(REDUCED_BLINK_STEP);
    // stopFlg starts true, so with time at 0 update returns at once and updateExe is not called
    // either.
    if (time > 0) {
        ctLimit = engine::CountTimer(static_cast<float>(time));
        stopFlg = false;
    }
    startExe();
}

void SunLight::update() {
    if (!updateFlg || stopFlg || !sun) return;
    // The limit only runs while the player can turn the sun.
    if (sun->rotateEnable) {
        ctLimit.update(engine().time().deltaTime());
        if (ctLimit.isTimeout()) {
            // The stop hook runs before the switch is asked for, and the return keeps updateExe
            // from running on the frame the light expires.
            updateStopExe();
            expire();
            return;
        }
        drawLaceScale();
    }
    updateExe();
}

// Back to the normal light; the player has to buy this one again. The expired light stops
// for good so it cannot run out a second time while the switch replaces it.
void SunLight::expire() {
    GameManager& manager = gameState(engine()).gameManager();
    stopFlg = true;
    if (manager.lightInfoList.empty()) {
        engine::Log::line("light ran out but no light list is loaded");
    } else {
        manager.currentLightInfo = manager.lightInfoList.front();
    }
    sun->changeLaceAndRotate(true);
}

void SunLight::drawLaceScale() {
    float alpha;
    // With a limit of 20, 5 s used gives alpha 0.75, and blinking takes over once 15 s are used. A
    // limit of 5 or less blinks from the start.
    if (ctLimit.max - ctLimit.cnt > BLINK_SECONDS) {
        alpha = 1.0f - ctLimit.cnt / ctLimit.max;
    } else {
        ctFlash.update(engine().time().deltaTime());
        // Each timeout flips the state once, so a full blink takes two steps: 0.2 s at the default
        // 0.1, 0.5 s when reduced.
        if (ctFlash.isTimeout()) {
            ctFlash.reset();
            flash = !flash;
        }
        if (reduced_) {
            alpha = flash ? REDUCED_ON_ALPHA : REDUCED_OFF_ALPHA;
        } else {
            alpha = flash ? BLINK_ON_ALPHA : BLINK_OFF_ALPHA;
        }
    }
    if (!spLaceRenderer) return;
    engine::Color c = spLaceRenderer->color();
    c.a = alpha;
    spLaceRenderer->setColor(c);
}

std::shared_ptr<engine::tween::Sequence> SunLight::newSequence() {
    auto seq = engine().service<engine::tween::TweenManager>().sequence();
    seq->setLink(weak_from_this());
    return seq;
}
