/*
 * Drives the battle's sun: the light it carries, its stuns, the opening and ending set-pieces, and
 * the damage its contacts deal. A light switch runs as a tween sequence of its own, with the new
 * light held in incomingLight_ until the old one is destroyed and sunLight takes its place. The
 * set-pieces instead append steps to a sequence the caller owns. Contacts read their strength from
 * sunLight, so they do nothing while it is null, and rotateEnable is turned off for the length of
 * a switch or a stun.
 */
#include "battle/Sun.h"

#include "battle/Girl.h"
#include "battle/SunLight.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/TrophyUtils.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/device/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

namespace {

// The component on the object or, for a part of it, on the nearest ancestor.
template <class T>
T* componentUp(engine::GameObject& obj) {
    // The search starts at the object itself, so a component there wins over one on a parent.
    for (engine::Transform* t = &obj.transform(); t; t = t->parent()) {
        if (T* c = t->gameObject()->getComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace

void Sun::readFields(const engine::FieldReader& r) {
    r.read("sunLightNormal", sunLightNormal);
    r.read("sunLightCross", sunLightCross);
    r.read("sunLightFlare", sunLightFlare);
    r.read("sunLight3way", sunLight3way);
    r.read("sunLightSignal", sunLightSignal);
    r.read("spriteFaceNormal", spriteFaceNormal);
    r.read("spriteFaceDamage", spriteFaceDamage);
    r.read("spriteFaceGameover", spriteFaceGameover);
    r.readObject("spriteFace", spriteFace);
}

// Done at wake-up rather than start so the director may hand us set-pieces on its own
// first frame, whichever of us starts first.
void Sun::awake() {
    seqChangeLace = newSequence();
    // The 999 is only a starting value; addDamage sets the real length of each stun.
    ctDamageRecovery = engine::CountTimer(999);
    sunLight = nullptr;
    spriteRendererFace = spriteFace ? spriteFace->getComponent<engine::SpriteRenderer>() : nullptr;
}

void Sun::update() {
    if (!damage) return;
    // addDamage resets this timer, so a second stun restarts the wait with its own length instead
    // of adding to the first.
    ctDamageRecovery.update(engine().time().deltaTime());
    if (!ctDamageRecovery.isTimeout()) return;
    setRotateEnable(true);
    damage = false;
    showFace(spriteFaceNormal);
}

void Sun::setRotateEnable(bool enabled) {
    // Callers set the same value repeatedly; returning here keeps the trace to real changes.
    if (rotateEnable == enabled) return;
    rotateEnable = enabled;
    engine::Trace::to(engine(), "rotate", {{"enabled", enabled}});
}

bool Sun::isSunBattleCalc() const {
    return gameState(engine()).gameManager().isBattleCalc();
}

bool Sun::isChangingLace() const {
    return seqChangeLace && seqChangeLace->isPlaying();
}

std::shared_ptr<tw::Sequence> Sun::newSequence() {
    auto seq = engine().service<tw::TweenManager>().sequence();
    // Ties the sequence to this component, since the callbacks put into it use the sun directly.
    seq->setLink(weak_from_this());
    return seq;
}

void Sun::showFace(const std::string& sprite) {
    if (spriteRendererFace && !sprite.empty()) spriteRendererFace->setSprite(sprite);
}

// Light switch.

const std::string& Sun::lightTemplateFor(const std::string& lightId) const {
    // Choosing a template also counts the light for the trophies, so this must run once per switch
    // and not as a plain lookup. The normal light and unknown ids are not counted.
    TrophyUtils& trophies = gameState(engine()).trophyUtils();
    if (lightId == GameDefine::LIGHT_CROSS) {
        trophies.cntLightCross();
        return sunLightCross;
    }
    if (lightId == GameDefine::LIGHT_FLARE) {
        trophies.cntLightFlare();
        return sunLightFlare;
    }
    if (lightId == GameDefine::LIGHT_3WAY) {
        trophies.cntLight3way();
        return sunLight3way;
    }
    if (lightId == GameDefine::LIGHT_SIGNAL) {
        trophies.cntLightAcc();
        return sunLightSignal;
    }
    return sunLightNormal;
}

SunLight* Sun::createLight(const std::string& lightId) {
    const std::string& path = lightTemplateFor(lightId);
    // The normal light is the fallback when the wanted template cannot be made or carries no
    // SunLight; an object without one is destroyed before the next try.
    const std::string* tries[] = {&path, &sunLightNormal};
    for (const std::string* p : tries) {
        engine::GameObject* obj = engine().instantiate(*p, transform().position(), &transform());
        SunLight* light = obj ? obj->getComponent<SunLight>() : nullptr;
        if (light) return light;
        if (obj) {
            engine::Log::line("light template without a SunLight: " + *p);
            engine().destroy(obj);
        }
    }
    return nullptr;
}

// Replaces the carried light with the one in currentLightInfo, or the normal one when there is
// none. The new light is created at once but hidden, and the sequence then turns the sun upright,
// shrinks the old light, swaps and grows the new one. With both parts present on both lights that
// takes 0.5 + 0.5 + 1.2 = 2.2 seconds, after which rotation is set as asked.
void Sun::changeLaceAndRotate(bool rotate) {
    setRotateEnable(false);
    std::shared_ptr<LightInfo> info = gameState(engine()).gameManager().currentLightInfo;
    const std::string lightId = info ? info->id : GameDefine::LIGHT_NORMAL;
    dropUnfinishedSwitch();
    SunLight* light = createLight(lightId);
    if (!light) {
        // Nothing to switch to: keep the carried light rather than freeze the sun.
        setRotateEnable(rotate && sunLight);
        return;
    }
    // Without an info the light keeps the values of its template.
    if (info) {
        light->attack = info->attack;
        light->speed = info->speed;
        light->time = info->time;
    }
    // Both parts start at zero size so the new light stays unseen under the sun until
    // appendSwitchIn grows them.
    for (engine::GameObject* part : {light->laceObject, light->lightObject}) {
        if (part) part->transform().setLocalScale({0, 0, 0});
    }
    // Must be set before appendSwitchOut, which reads it while building the swap callback.
    incomingLight_ = light->gameObject()->ref();

    seqChangeLace = newSequence();
    tw::Sequence& seq = *seqChangeLace;
    seq.append(tw::rotateTo(gameObject(), 0, 0.5f));
    appendSwitchOut(seq, sunLight);
    appendSwitchIn(seq, light);
    // Held as a Ref because the light may be destroyed before the callback runs; get() then gives
    // null and the sun is left without a light.
    engine::Ref<SunLight> in = light->gameObject()->getRef<SunLight>();
    seq.appendCallback([this, in, rotate, lightId] {
        sunLight = in.get();
        // The light's flag goes on only here, once its parts have reached full size.
        if (sunLight) sunLight->updateFlg = true;
        incomingLight_.reset();
        setRotateEnable(rotate);
        engine::Trace::to(engine(), "sun_light", {{"id", lightId}});
    });
}

// A switch asked for while another is still running replaces it: the light that one was
// bringing in goes at once, so only one light ever hangs on the sun.
void Sun::dropUnfinishedSwitch() {
    if (seqChangeLace && seqChangeLace->isActive() && !seqChangeLace->isComplete()) {
        seqChangeLace->kill();
    }
    engine::GameObject* pending = incomingLight_.get();
    // If the killed switch had already passed its swap, the pending light is the carried one. It
    // is kept here, and the next switch takes it out as the old light.
    if (pending && (!sunLight || pending != sunLight->gameObject())) engine().destroy(pending);
    incomingLight_.reset();
}

void Sun::appendSwitchOut(tw::Sequence& seq, SunLight* old) {
    engine::Ref<engine::GameObject> oldObj;
    if (old) {
        // Called while the sequence is being built, so it takes effect before the old light starts
        // to shrink.
        old->destroyLight();
        oldObj = old->gameObject()->ref();
        if (old->lightObject) seq.append(tw::scaleTo(old->lightObject, Vec3{0, 0, 1}, 0.2f));
        if (old->laceObject) seq.append(tw::scaleTo(old->laceObject, Vec3{0, 0, 1}, 0.3f));
    }
    engine::GameObject* in = incomingLight_.get();
    engine::Ref<SunLight> inLight = in ? in->getRef<SunLight>() : engine::Ref<SunLight>();
    // The swap point: the old object goes and the new light becomes sunLight, though its parts are
    // still at zero size.
    seq.appendCallback([this, oldObj, inLight] {
        if (engine::GameObject* o = oldObj.get()) engine().destroy(o);
        sunLight = inLight.get();
    });
}

void Sun::appendSwitchIn(tw::Sequence& seq, SunLight* light) {
    seq.appendInterval(0.3f);
    engine::Ref<engine::GameObject> obj = light->gameObject()->ref();
    // The light was made as the sun's child before the sun turned back to 0, so its own rotation
    // is cleared before it becomes visible.
    seq.appendCallback([obj] {
        if (engine::GameObject* o = obj.get()) o->transform().setRotation(0);
    });
    if (light->laceObject) {
        // The lace overshoots to 1.7 and settles at 1.2. A missing part is replaced by a wait of
        // equal length, 0.4 s here and 0.3 s for the light, so the switch takes the same time.
        seq.append(tw::scaleTo(light->laceObject, Vec3{1.7f, 1.7f, 1}, 0.3f));
        seq.append(tw::scaleTo(light->laceObject, Vec3{1.2f, 1.2f, 1}, 0.1f));
    } else {
        seq.appendInterval(0.4f);
    }
    if (light->lightObject) {
        seq.append(tw::scaleTo(light->lightObject, Vec3{1.5f, 1.5f, 1}, 0.3f));
    } else {
        seq.appendInterval(0.3f);
    }
    seq.appendInterval(0.2f);
}

// Stun.

void Sun::addDamage(float damageCnt) {
    damage = true;
    ctDamageRecovery.reset();
    ctDamageRecovery.max = damageCnt;
    showFace(spriteFaceDamage);
    setRotateEnable(false);
    engine::Trace::to(engine(), "sun_stun", {{"seconds", damageCnt}});

    auto seq = newSequence();
    // Each shake is 0.1 s up and 0.1 s down, and the fraction is cut off: 0.5 s gives 2 shakes,
    // 0.4 s in all.
    const int shakes = static_cast<int>(damageCnt / 0.2f);
    for (int i = 0; i < shakes; ++i) {
        seq->append(tw::moveBy(gameObject(), Vec3{0, 0.5f, 0}, 0.1f));
        seq->append(tw::moveBy(gameObject(), Vec3{0, -0.5f, 0}, 0.1f));
    }
    // An absolute move, so the sun ends at its proper place even if relative shakes from
    // overlapping stuns left it off.
    seq->append(tw::moveTo(gameObject(), GameDefine::SUN_POSITION, 0.1f));
}

// Set-pieces.

void Sun::appendDropIn(tw::Sequence& seq) {
    // The lift happens at once, while the sequence is being built, so the sun is already 5 units
    // up during the first second's wait. The whole drop takes 2.5 s.
    transform().setPosition(transform().position() + Vec3{0, 5, 0});
    seq.appendInterval(1.0f);
    seq.append(tw::moveTo(gameObject(), GameDefine::SUN_POSITION, 1.0f));
    seq.appendInterval(0.5f);
}

void Sun::sunOpeningAppear(tw::Sequence& seq) {
    appendDropIn(seq);
    std::weak_ptr<engine::Component> self = weak_from_this();
    // The sequence belongs to the caller and is not linked to the sun, so the callback checks that
    // the sun still exists before using it.
    seq.appendCallback([this, self] {
        if (!self.expired()) changeLaceAndRotate(true);
    });
}

void Sun::sunAppear(tw::Sequence& seq) {
    appendDropIn(seq);
}

void Sun::sunLightOff(tw::Sequence& seq) {
    seq.append(tw::rotateTo(gameObject(), 0, 1.0f));
    // With rotation already off only the turn is added, and the light is left as it is.
    if (!rotateEnable) return;
    setRotateEnable(false);
    if (!sunLight) return;
    sunLight->updateFlg = false;
    if (sunLight->lightObject) seq.append(tw::scaleTo(sunLight->lightObject, Vec3{0, 0, 1}, 0.5f));
    if (sunLight->laceObject) seq.append(tw::scaleTo(sunLight->laceObject, Vec3{0, 0, 1}, 0.5f));
}

// The endings put the light out whatever the sun was doing, so neither ending rests on the beam
// burning the girl. Joined to the turn just appended, so the ending takes no longer; a light
// already going out is left to it. Only the picture and the light's own work stop; a later
// switch makes a fresh light.
void Sun::appendLightOut(tw::Sequence& seq) {
    if (!sunLight || !sunLight->updateFlg) return;
    sunLight->updateFlg = false;
    if (sunLight->lightObject) seq.join(tw::scaleTo(sunLight->lightObject, Vec3{0, 0, 1}, 0.5f));
    if (sunLight->laceObject) seq.join(tw::scaleTo(sunLight->laceObject, Vec3{0, 0, 1}, 0.5f));
}

// Stops the rotation now but starts the switch when the sequence gets here, so the light chosen is
// the one current at that moment. The switch runs in its own sequence; the caller's does not wait
// for it.
void Sun::sunLightOn(tw::Sequence& seq) {
    setRotateEnable(false);
    std::weak_ptr<engine::Component> self = weak_from_this();
    seq.appendCallback([this, self] {
        if (!self.expired()) changeLaceAndRotate(true);
    });
}

void Sun::sunLightOnAndNoRotate(tw::Sequence& seq) {
    setRotateEnable(false);
    std::weak_ptr<engine::Component> self = weak_from_this();
    seq.appendCallback([this, self] {
        if (!self.expired()) changeLaceAndRotate(false);
    });
}

// Appends the losing scene, 4 seconds long: 0.5 upright, 1 for the turn while the light goes out,
// 2 of stillness and 0.5 to fall 20 units.
void Sun::sunGameOverDown(tw::Sequence& seq) {
    setRotateEnable(false);
    // A switch left running would go on swapping and growing lights during the scene.
    if (seqChangeLace && seqChangeLace->isPlaying()) seqChangeLace->pause();
    seq.append(tw::rotateTo(gameObject(), 0, 0.5f));
    std::weak_ptr<engine::Component> self = weak_from_this();
    seq.appendCallback([this, self] {
        if (!self.expired()) showFace(spriteFaceGameover);
    });
    // Rotation is already off, so this adds just the one-second turn; appendLightOut then joins
    // the shrinking of the light to it.
    sunLightOff(seq);
    appendLightOut(seq);
    seq.appendInterval(2.0f);
    seq.append(tw::moveBy(gameObject(), Vec3{0, -20, 0}, 0.5f));
}

// Contacts of the beam and of every bullet.

void Sun::onContactStay(engine::Collider&, engine::Collider& other) {
    // stayEnemy and stayGirl read sunLight without a check of their own and rely on this one.
    if (!isSunBattleCalc() || !sunLight) return;
    engine::GameObject* obj = other.gameObject();
    if (!obj || obj->isDestroyed()) return;
    // The tag is read from the touched collider's own object, while the Enemy or Girl may sit on a
    // parent, hence componentUp in the handlers.
    if (obj->tag() == GameDefine::TAG_ENEMY) {
        stayEnemy(*obj);
    } else if (obj->tag() == GameDefine::TAG_GIRL) {
        stayGirl(*obj);
    }
}

void Sun::stayEnemy(engine::GameObject& obj) {
    Enemy* enemy = componentUp<Enemy>(obj);
    if (!enemy) return;
    if (enemy->isApplyDamage()) {
        enemy->addDamage(sunLight->attack);
        enemy->damageAction();
    }
    // Dead ones stop counting as enemies for every later contact.
    if (enemy->isDead()) obj.setTag(GameDefine::TAG_NONE);
}

void Sun::stayGirl(engine::GameObject& obj) {
    Girl* girl = componentUp<Girl>(obj);
    // The girl takes no damage while a switch is playing; enemies have no such exemption.
    if (!girl || !girl->isSunDamage() || isChangingLace()) return;
    girl->setDamage(sunLight->attack);
    girl->damageAction();
}

void Sun::onContactExit(engine::Collider&, engine::Collider& other) {
    if (!isSunBattleCalc()) return;
    engine::GameObject* obj = other.gameObject();
    if (!obj) return;
    if (obj->tag() == GameDefine::TAG_ENEMY) {
        Enemy* enemy = componentUp<Enemy>(*obj);
        // Enemies that are dead or out of the window get no end-of-damage action.
        if (enemy && !enemy->isWindowOut() && !enemy->isDead()) enemy->damageEndAction();
    } else if (obj->tag() == GameDefine::TAG_GIRL) {
        if (Girl* girl = componentUp<Girl>(*obj)) girl->damageEndAction();
    }
}
