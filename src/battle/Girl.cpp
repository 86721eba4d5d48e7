#include "battle/Girl.h"

#include <algorithm>
#include <cmath>

#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/PrefUtils.h"
#include "data/TrophyUtils.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"

namespace tw = engine::tween;
using engine::Vec3;
using State = Girl::GirlState;

namespace {

constexpr int ONE_SHOT_KILL = 999999;

// Trace places to the millimetre of a unit: enough to follow her, short to read.
double milli(float v) {
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

void setActive(engine::GameObject* obj, bool on) {
    if (obj) obj->setActive(on);
}

// Both pictures of a pose: the girl and her drop shadow (the same art's "_shadow" cut).
void setPoseSprites(engine::GameObject* pose, const std::string& name) {
    if (!pose) return;
    const std::string path = "Textures/Girl/" + name;
    if (engine::GameObject* g = pose->findChild("girl")) {
        if (auto* sr = g->getComponent<engine::SpriteRenderer>()) sr->setSprite(path);
    }
    if (engine::GameObject* s = pose->findChild("girl_shadow")) {
        if (auto* sr = s->getComponent<engine::SpriteRenderer>()) sr->setSprite(path + "_shadow");
    }
}

}  // namespace

const char* Girl::stateName(GirlState s) {
    switch (s) {
        case State::Kasa:
            return "Kasa";
        case State::Normal:
            return "Normal";
        case State::Bind:
            return "Bind";
        case State::BindCancel:
            return "BindCancel";
        case State::Escape:
            return "Escape";
        case State::Dead:
            return "Dead";
    }
    return "Unknown";
}

void Girl::readFields(const engine::FieldReader& r) {
    r.readObject("girlKasa", girlKasa);
    r.readObject("girlNormal", girlNormal);
    r.readObject("girlDead", girlDead);
    r.readObject("shadow", shadow);
    r.read("maxHp", maxHp);
    r.readComponent("hpSlider", hpSlider);
    r.readComponent("damageParticle", damageParticle);
}

std::shared_ptr<tw::Sequence> Girl::newSequence() {
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(weak_from_this());
    return seq;
}

void Girl::start() {
    ctRecovery = engine::CountTimer(3);
    ctBind = engine::CountTimer(GameDefine::GIRL_DANGER_MAX);
    ctDamage = engine::CountTimer(0.1f);
    ctGirlCure = engine::CountTimer(0.1f);
    applyUmbrella();
    hp = maxHp;
    tracedHp_ = hp;
    drawLifeBar();
    showLifeBar(false);
    initPosition = transform().position();
    buildWalk();
    switchKasa();
    if (damageParticle) {
        damageParticle->gameObject()->setActive(true);
        damageParticle->stop();
    }
}

// Umbrella A (blue) doubles her life and healing, umbrella B (red) triples them; without a
// shop umbrella she keeps the plain one and the template's life.
void Girl::applyUmbrella() {
    PrefUtils& prefs = gameState(engine()).prefUtils();
    const UmbrellaLook* look = &LOOK_PLAIN;
    if (prefs.loadUmb_A_Equip()) {
        maxHp *= 2;
        curePoint = 2;
        look = &LOOK_A;
    } else if (prefs.loadUmb_B_Equip()) {
        maxHp *= 3;
        curePoint = 3;
        look = &LOOK_B;
    }
    setPoseSprites(girlKasa, look->kasa);
    setPoseSprites(girlNormal, look->normal);
    setPoseSprites(girlDead, look->dead);
}

void Girl::buildWalk() {
    seqWalk = newSequence();
    seqWalk->append(tw::jumpBy(gameObject(), Vec3{0, 0, 0}, 0.2f, 1, 2.0f));
    if (shadow) {
        auto shade = std::make_shared<tw::Sequence>();
        shade->append(tw::scaleTo(shadow, Vec3{0.7f, 0.7f, 1}, 1.0f));
        shade->append(tw::scaleTo(shadow, Vec3{1, 1, 1}, 1.0f));
        seqWalk->join(shade);
    }
    seqWalk->setLoops(-1);
}

// Every frame: damage tick, healing tick, then contact time, recovery or the way out of a
// bind, in that order.
void Girl::update() {
    const float dt = engine().time().deltaTime();
    ctDamage.update(dt);
    if (ctDamage.isTimeout()) {
        ctDamage.reset();
        if (girlState != State::Dead) updateDamage();
    }
    ctGirlCure.update(dt);
    if (ctGirlCure.isTimeout()) {
        ctGirlCure.reset();
        if (girlState == State::Kasa) cureTick();
    }
    // With the fight off a contact left over from before the stop binds nobody.
    const bool touched = damage && gameState(engine()).gameManager().isBattleCalc();
    if (touched && girlState != State::Bind) {
        ctBind.update(dt);
        actionBindIf();
        return;
    }
    if (!touched && girlState == State::Normal) {
        ctRecovery.update(dt);
        if (ctRecovery.isTimeout()) {
            ctRecovery.reset();
            switchKasa();
        }
        return;
    }
    if (bindDead) {
        setState(State::Dead);  // carried off: no death animation
    } else if (girlState == State::BindCancel) {
        actionEscape();
    }
}

void Girl::setState(GirlState s) {
    if (girlState == s) return;
    girlState = s;
    // Her world place: carried off, she is wherever her carrier has taken her.
    Vec3 at = transform().position();
    engine::Trace::to(engine(), "girl",
                      {{"state", stateName(s)},
                       {"hp", hp},
                       {"maxHp", maxHp},
                       {"x", milli(at.x)},
                       {"y", milli(at.y)}});
}

// Poses.

void Girl::showPose(engine::GameObject* pose) {
    setActive(girlKasa, pose == girlKasa);
    setActive(girlNormal, pose == girlNormal);
    setActive(girlDead, pose == girlDead);
}

void Girl::switchKasa() {
    if (girlState == State::Dead) return;
    showPose(girlKasa);
    setActive(shadow, true);
    setState(State::Kasa);
    if (seqWalk) seqWalk->play();
    ctBind.max = GameDefine::GIRL_DANGER_MAX;
    ctBind.reset();
}

// Dead is final: a run back that ends after she died must not stand her up again.
void Girl::switchNormal() {
    if (girlState == State::Dead) return;
    showPose(girlNormal);
    setActive(shadow, false);
    transform().setPosition(initPosition);
    setState(State::Normal);
    if (seqWalk) seqWalk->pause();
    showLifeBar(true);
    ctRecovery.reset();
    gameState(engine()).trophyUtils().cntGirlDown();
}

// Life.

void Girl::fullCare() {
    hp = maxHp;
    drawLifeBar();
    showLifeBar(false);
}

// Healing stops at full life: a bar or a trace line above the maximum reads as a fault.
void Girl::cureTick() {
    hp = std::min(hp + curePoint, maxHp);
    drawLifeBar();
    traceHp();
}

void Girl::updateDamage() {
    hp = std::clamp(hp - addDamage, 0, maxHp);
    addDamage = 0;
    if (hp <= 0) deadAction();
    drawLifeBar();
    traceHp();
}

void Girl::traceHp() {
    if (hp == tracedHp_) return;
    tracedHp_ = hp;
    engine::Trace::to(engine(), "girl_hp", {{"hp", hp}});
}

void Girl::deadAction() {
    const bool wasBound = girlState == State::Bind;
    if (wasBound) {
        if (Enemy* binder = enemyBind.get()) binder->unBindGirl();
    }
    setState(State::Dead);
    if (seqWalk) seqWalk->pause();
    if (seqDanger) seqDanger->kill();
    auto seq = newSequence();
    if (wasBound)
        seq->append(
            tw::moveTo(gameObject(), gameState(engine()).gameSettings().GIRL_POSITION, 0.5f));
    seq->append(tw::jumpBy(gameObject(), Vec3{0, 0, 0}, 0.5f, 10, 1.0f));
    seq->appendCallback([this] {
        showPose(girlDead);
        setActive(shadow, false);
        showLifeBar(false);
        transform().setPosition(initPosition);
    });
}

void Girl::forceDamageGirl(int d) {
    if (girlState == State::Kasa) switchNormal();
    addDamage = d;
}

// Life bar and damage effect.

void Girl::showLifeBar(bool show) {
    if (hpSlider) hpSlider->gameObject()->setActive(show);
}

void Girl::drawLifeBar() {
    if (!hpSlider) return;
    hpSlider->setRange(0, static_cast<float>(maxHp));
    hpSlider->setValue(static_cast<float>(hp), false);
}

void Girl::pauseWalk() {
    if (seqWalk) seqWalk->pause();
}

void Girl::invisibleStatus() {
    showLifeBar(false);
    if (damageParticle) damageParticle->stop();
}

void Girl::damageAction() {
    showLifeBar(true);
    if (damageParticle && damageParticle->isStopped()) damageParticle->play();
}

void Girl::damageEndAction() {
    if (damageParticle) damageParticle->stop();
}

// Binding and release.

// The limit goes back with the binder: left at a quick binder's value, a slower creature still on
// her could never bind her, and she could never take up her umbrella under it either.
void Girl::deleteBindEnemyIf(Enemy* enemy) {
    if (!enemy || enemyBind.get() != enemy) return;
    enemyBind.reset();
    ctBind.max = GameDefine::GIRL_DANGER_MAX;
}

// A binder that died or was destroyed on her sends no exit she can match (a destroyed object's
// exit comes without it), so its quick limit would outlive it: a slower creature lying on her
// could then neither bind her nor let her up, and the battle would wait on it for good.
void Girl::forgetLostBinder() {
    Enemy* binder = enemyBind.get();
    if (binder && !binder->isDead() && !binder->gameObject()->isDestroyed()) return;
    enemyBind.reset();
    ctBind.max = GameDefine::GIRL_DANGER_MAX;
}

void Girl::setGirlStateBindCancel() {
    setState(State::BindCancel);
}

void Girl::actionBindIf() {
    if (!ctBind.isTimeout() || girlState != State::Normal) return;
    Enemy* binder = enemyBind.get();
    if (!binder || !binder->canBind()) return;
    ctBind.reset();
    setState(State::Bind);
    binder->actionGirlBind();
    if (auto carry = binder->getSeqMove()) {
        std::weak_ptr<engine::Component> self = weak_from_this();
        carry->appendCallback([this, self] {
            if (!self.expired()) bindDead = true;
        });
    }
}

void Girl::actionEscape() {
    setState(State::Escape);
    seqDanger = newSequence();
    seqDanger->appendInterval(0.1f);
    seqDanger->append(
        tw::moveTo(gameObject(), gameState(engine()).gameSettings().GIRL_POSITION, 0.5f));
    seqDanger->appendCallback([this] { switchNormal(); });
}

// Contacts.

Enemy* Girl::touchingEnemy(engine::Collider& other) const {
    if (!gameState(engine()).gameManager().isBattleCalc()) return nullptr;
    // Let go, she runs back to her place before anything can hold her again: a creature lying on
    // her as her binder lets go would otherwise keep her in BindCancel, where nothing binds her.
    if (girlState == State::Bind || girlState == State::BindCancel || girlState == State::Escape) {
        return nullptr;
    }
    engine::GameObject* obj = other.gameObject();
    if (!obj || obj->tag() != GameDefine::TAG_ENEMY) return nullptr;
    return obj->getComponent<Enemy>();
}

// A dead or destroyed enemy is no contact: one lying on her in its death hop would otherwise
// keep her down (and a freed girl in BindCancel) for good.
void Girl::onContactStay(engine::Collider&, engine::Collider& other) {
    Enemy* enemy = touchingEnemy(other);
    if (!enemy || !enemy->touchGirlDown) return;
    if (enemy->gameObject()->isDestroyed() || enemy->isDead()) return;
    if (girlState == State::Kasa) switchNormal();
    if (enemy->touchGirlDamage > 0 && !enemy->isDead()) {
        addDamage = enemy->touchGirlDamage;
        enemy->addDamage(ONE_SHOT_KILL);
    }
    damage = true;
    forgetLostBinder();
    // The quickest binder among those touching her wins; a tie goes to the last reported.
    if (ctBind.max >= enemy->dangerMax) {
        ctBind.max = enemy->dangerMax;
        enemyBind = enemy->gameObject()->getRef<Enemy>();
    }
}

void Girl::onContactExit(engine::Collider&, engine::Collider& other) {
    Enemy* enemy = touchingEnemy(other);
    if (!enemy) return;
    damage = false;
    deleteBindEnemyIf(enemy);
}
