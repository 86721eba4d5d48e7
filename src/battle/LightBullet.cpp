/*
 * Launches a light shot as one tween sequence and hands its contacts to the sun that fired it. The
 * sequence waits, moves and grows the shot together, then destroys it. Once the sun is gone,
 * contacts are dropped.
 */
#include "battle/LightBullet.h"

#include "battle/Sun.h"
#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

namespace {
constexpr float BULLET_START_SCALE = 0.5f;
constexpr float BULLET_REACH = 20.0f;
constexpr float BULLET_DELAY = 0.1f;
}  // namespace

LightBullet* LightBullet::fire(engine::Engine& engine, const std::string& templatePath, Sun& sun,
                               float angleDeg, float flightSeconds, Vec3 endScale) {
    engine::GameObject* obj = engine.instantiate(templatePath, sun.transform().position());
    if (!obj) return nullptr;
    auto* bullet = obj->getComponent<LightBullet>();
    // Set before the shot moves, since contacts find the sun through it.
    if (bullet) bullet->sun = sun.gameObject()->getRef<Sun>();
    obj->transform().setLocalScale({BULLET_START_SCALE, BULLET_START_SCALE, BULLET_START_SCALE});

    // Angle 0 keeps (0, -20), straight down; flying that in 2 seconds is 10 units a second.
    engine::Vec2 dir = engine::rotateDeg({0, -BULLET_REACH}, angleDeg);
    auto seq = engine.service<tw::TweenManager>().sequence();
    seq->setLink(obj->weak_from_this());
    seq->appendInterval(BULLET_DELAY);
    seq->append(tw::moveBy(obj, Vec3{dir.x, dir.y, 0}, flightSeconds)->setEase(tw::Ease::Linear));
    // Joined to the move, so both end together and the destroy step comes about flightSeconds +
    // 0.1 after firing.
    seq->join(tw::scaleTo(obj, endScale, flightSeconds)->setEase(tw::Ease::Linear));
    // Held as a Ref, so the callback can tell if the shot has already gone.
    engine::Ref<engine::GameObject> self = obj->ref();
    seq->appendCallback([&engine, self] {
        if (engine::GameObject* o = self.get()) engine.destroy(o);
    });
    return bullet;
}

void LightBullet::onContactStay(engine::Collider& self, engine::Collider& other) {
    if (Sun* s = sun.get()) s->onContactStay(self, other);
}

void LightBullet::onContactExit(engine::Collider& self, engine::Collider& other) {
    if (Sun* s = sun.get()) s->onContactExit(self, other);
}
