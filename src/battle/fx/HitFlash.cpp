/*
 * Turns drops in an enemy's life into an overlay colour. Two clocks carry the state, time since
 * the last flash and time since the last hit; noteLife resets them, level turns them into a
 * strength, and apply writes the colour.
 */
#include "battle/fx/HitFlash.h"

#include <algorithm>

#include "battle/FlashLimiter.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBattle.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void HitFlash::readFields(const engine::FieldReader& r) {
    r.readComponent("base", base);
    r.readComponent("overlay", overlay);
    r.read("color", color);
    r.read("holdColor", holdColor);
    r.read("seconds", seconds);
    r.read("peak", peak);
    r.read("hold", hold);
    r.read("repeat", repeat);
}

void HitFlash::start() {
    enemy_ = gameObject()->getComponent<Enemy>();
    if (enemy_) lastHp_ = enemy_->hp;
    apply();
}

void HitFlash::update() {
    float dt = engine().time().deltaTime();
    sinceFlash_ = std::min(sinceFlash_ + dt, NEVER);
    sinceHit_ = std::min(sinceHit_ + dt, NEVER);
    noteLife();
    apply();
}

void HitFlash::noteLife() {
    if (!enemy_) return;
    int hp = enemy_->hp;
    if (hp < lastHp_) {
        sinceHit_ = 0;
        bool killed = hp <= 0;
        // allowed comes last, so a hit inside the repeat time spends no flash budget. A refusal
        // leaves sinceFlash_ running, and the next drop may ask again.
        if ((killed || sinceFlash_ >= repeat) && allowed()) sinceFlash_ = 0;
    }
    lastHp_ = hp;
}

// With flashing reduced the battle's budget decides, and the whole overlay is dimmer.
bool HitFlash::allowed() {
    FlashLimiter* limiter = enemy_->battle() ? enemy_->battle()->flashLimiter() : nullptr;
    if (!limiter || !limiter->reduced()) {
        contrast_ = 1.0f;
        return true;
    }
    contrast_ = limiter->contrast();
    return limiter->request(engine().time().unscaledTime());
}

float HitFlash::level() const {
    float flash = 0;
    if (sinceFlash_ < seconds) {
        flash = peak;
    } else if (seconds > 0 && sinceFlash_ < 2 * seconds) {
        // Full peak for the first 0.08 s, then a straight fade to zero at 0.16 s: at 0.12 s the
        // flash is 0.425.
        flash = peak * (2.0f - sinceFlash_ / seconds);
    }
    float held = hold;
    if (sinceHit_ > HIT_GAP) held *= std::max(0.0f, 1.0f - (sinceHit_ - HIT_GAP) / HOLD_FADE);
    return std::max(flash, held) * contrast_;
}

void HitFlash::apply() {
    if (!overlay) return;
    float under = base ? base->color().a : 1.0f;
    float l = level();
    // Dividing by contrast_ undoes the dimming, so the hue follows the flash alone: an undimmed
    // strength of 0.515 lies halfway between holdColor and color.
    float toFlash =
        peak > hold ? std::clamp((l / contrast_ - hold) / (peak - hold), 0.0f, 1.0f) : 1.0f;
    engine::Color c = engine::lerp(holdColor, color, toFlash);
    c.a *= l * under;
    overlay->setColor(c);
}
