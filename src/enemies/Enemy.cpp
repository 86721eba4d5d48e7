/*
 * Runs the part of an enemy's life that its kinds share, from its first frame to its drop.
 * addDamage leaves a pending amount in damage; update passes it to applyDamage once ctDamage has
 * timed out, and that leads to nothing more, to a break (actionCancel) or to die. enemyState
 * decides whether it can be hurt or can bind the girl, and seqMove holds the motion in progress,
 * which a break, a bind or leave kills before going on. Battle effects go through battle_, which
 * may be null, so each use tests it first.
 */
#include "enemies/Enemy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "enemies/EnemyBattle.h"
#include "enemies/EnemyLifeBar.h"
#include "enemies/EnemyUids.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/device/SeededRandom.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

namespace {

// Positions in the trace keep three decimals, like its times.
double traced(float v) {
    // 1.23456 becomes 1234.56, rounds to 1235 and comes out as 1.235.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

}  // namespace

void Enemy::readFields(const engine::FieldReader& r) {
    r.read("maxHp", maxHp);
    r.read("breakDamage", breakDamage);
    r.read("dangerMax", dangerMax);
    r.read("dropMoney", dropMoney);
    r.read("dropMoonPer", dropMoonPer);
    r.readComponent("hpSlider", hpSlider);
    r.readComponent("damageParticle", damageParticle);
    r.read("showHp", showHp);
    r.read("touchGirlDown", touchGirlDown);
    r.read("touchGirlDamage", touchGirlDamage);
}

// awakeExe runs last so that a kind's override finds uid, sprites, hp and the battle already set;
// EnemyAutomata hands sprites to its pose there.
void Enemy::awake() {
    uid = EnemyUids::next(engine());
    sprites = gameObject()->findChild("Sprites");
    // Life is full from the start so the creation trace shows it.
    hp = maxHp;
    resolveBattle();
    awakeExe();
}

// Tries three sources in order: a component on this object, a service of the scene, then a link
// component made by name. The service comes before the link so that a world which supplies its own
// battle gets that one. When all three fail, battle_ stays null and the enemy still moves, takes
// damage and dies, but without sounds, drops or a carried girl.
void Enemy::resolveBattle() {
    if ((battle_ = gameObject()->getComponent<EnemyBattle>())) return;
    if ((battle_ = engine().services().find<EnemyBattle>())) return;
    auto link = engine().components().create(EnemyBattle::LINK_TYPE_NAME);
    if (auto* b = dynamic_cast<EnemyBattle*>(link.get())) {
        gameObject()->attach(link);
        battle_ = b;
        return;
    }
    engine::Log::line("enemy " + kindName() + " has no battle to report to");
}

void Enemy::start() {
    fullCare();
    if (hpSlider) hpSlider->show(false);
    setState(EnemyState::Normal);
    if (damageParticle) {
        damageParticle->gameObject()->setActive(true);
        damageParticle->stop();
    }
}

// addDamage overwrites the pending amount, so several calls before the timeout leave just the last
// one to apply. A pending amount of 0 changes nothing and writes no trace.
void Enemy::update() {
    ctDamage.update(engine().time().deltaTime());
    if (!ctDamage.isTimeout()) return;
    if (damage < 1) return;
    applyDamage();
}

void Enemy::onDestroy() {
    engine::Trace::to(engine(), "enemy_gone", {{"uid", uid}});
}

void Enemy::applyDamage() {
    // std::clamp needs its upper bound to be no lower than its lower one, hence the inner max for
    // a negative maxHp. With hp 3 and damage 10, life stops at 0.
    hp = std::clamp(hp - damage, 0, std::max(maxHp, 0));
    updateStatus();
    // The full hit counts toward the break, even the part beyond the life that was left.
    continueDamage += damage;
    damage = 0;
    engine::Trace::to(engine(), "enemy_hp", [this] {
        return nlohmann::json{{"uid", uid}, {"hp", hp}, {"maxHp", maxHp}};
    });
    // Death is tested before the break, so a killing hit never starts a knock-back as well.
    if (hp <= 0) {
        die();
        return;
    }
    if (battle_) battle_->playSound(EnemyBattle::Sound::Hit);
    // Hits add up until actionCancel clears the sum: with breakDamage 30 and hits of 10, the third
    // one breaks. A negative breakDamage switches breaks off.
    if (breakDamage >= 0 && continueDamage >= breakDamage) {
        actionCancel();
        if (battle_) battle_->playSound(EnemyBattle::Sound::Delete);
    }
}

void Enemy::die() {
    // Another pass through applyDamage would find hp still at 0 and drop a second time, so the
    // timer's limit goes up before the death sequence starts.
    ctDamage.max = 99999;
    if (battle_) battle_->playSound(EnemyBattle::Sound::Delete);
    actionDead();
    if (battle_) battle_->moveCameraForDelete();
    Vec3 at = position();
    int r = draw(1, 100);
    // r runs from 1 to 99, so dropMoonPer 30 gives a moon for 1 to 29, 100 gives one at every
    // death, and 0 or 1 never does. The draw and its trace come before the battle test, so the
    // outcome is recorded without a battle too.
    bool moon = r < dropMoonPer;
    int amount = moon ? 1 : dropMoney;
    engine::Trace::to(engine(), "drop",
                      {{"uid", uid}, {"kind", moon ? "moon" : "money"}, {"amount", amount}});
    if (!battle_) return;
    if (moon) {
        battle_->dropMoon(amount, at);
    } else {
        battle_->dropMoney(amount, at);
    }
}

void Enemy::actionDead() {
    if (enemyState == EnemyState::GirlBind) {
        // Killing the carrier saves her: the carry-off, with her own "lost" step at its end, must
        // not finish while the death hop plays.
        if (seqMove) seqMove->kill();
        unBindGirl();
    }
    setState(EnemyState::Dead);
    if (battle_) battle_->setGirlContact(false);
    auto seq = newSequence();
    actionDeadCustom(*seq);
    engine::Ref<engine::GameObject> self = gameObject()->ref();
    // Destruction waits behind the kind's own death motion, since callbacks are appended after it.
    // The object is looked up again through the Ref, and nothing happens if it is already gone.
    seq->appendCallback([self] {
        if (engine::GameObject* o = self.get()) o->engine().destroy(o);
    });
}

void Enemy::leave() {
    // A dead enemy already has its destruction queued by actionDead; leaving now would cut its
    // death hop short.
    if (enemyState == EnemyState::Dead) return;
    if (enemyState == EnemyState::GirlBind) unBindGirl();
    if (seqMove && !seqMove->isComplete()) seqMove->kill();
    traceAction("leave");
    engine().destroy(gameObject());
}

void Enemy::actionDeadCustom(tw::Sequence& seq) {
    seq.append(tw::jumpBy(gameObject(), {}, 2, 10, 1));
}

// Order matters: the old motion is killed before the knock-back is built, and the girl is released
// while the state still says GirlBind. During Cancel the enemy can neither be hurt nor bind her;
// the closing callback returns it to Normal and lets the kind choose a new move.
void Enemy::actionCancel() {
    if (seqMove && !seqMove->isComplete()) seqMove->kill();
    if (enemyState == EnemyState::GirlBind) unBindGirl();
    setState(EnemyState::Cancel);
    if (battle_) battle_->setGirlContact(false);
    continueDamage = 0;
    auto seq = newSequence();
    actionCancelCustom(*seq);
    seq->appendCallback([this] {
        // A one-shot hit can still kill it while it is knocked back; the dead stay dead.
        if (enemyState != EnemyState::Cancel) return;
        setState(EnemyState::Normal);
        move();
    });
    if (damageParticle) damageParticle->stop();
}

void Enemy::actionCancelCustom(tw::Sequence& seq) {
    seq.append(tw::jumpBy(gameObject(), {}, 2, 5, 0.5f));
    // Pushes it further out on the side it is on: from x = 3 to 8, from x = -3 to -8. The hop
    // before has no offset, so the position read now still holds when the push begins.
    float away = position().x > 0 ? 5.0f : -5.0f;
    seq.append(tw::moveBy(gameObject(), {away, 0, 0}, 0.5f));
}

void Enemy::actionGirlBind() {
    if (seqMove && !seqMove->isComplete()) seqMove->kill();
    setState(EnemyState::GirlBind);
    seqMove = newSequence();
    actionGirlBindCore(*seqMove);
    // Called after seqMove has been replaced, so a battle that asks getSeqMove receives the
    // carry-off and not the approach that was just killed.
    if (battle_) battle_->carryGirl(*this);
}

void Enemy::actionGirlBindCore(tw::Sequence& seq) {
    seq.append(tw::moveBy(gameObject(), applyDireX({-10, 5, 0}), 10));
}

void Enemy::unBindGirl() {
    if (battle_) battle_->releaseGirl(*this);
}

void Enemy::setHp(int value) {
    maxHp = value;
    hp = value;
    if (hpSlider) {
        hpSlider->setMaxValue(static_cast<float>(value));
        hpSlider->setValue(static_cast<float>(value));
    }
}

void Enemy::fullCare() {
    hp = maxHp;
    if (hpSlider) {
        hpSlider->setMaxValue(static_cast<float>(maxHp));
        hpSlider->setValue(static_cast<float>(maxHp));
    }
}

// fullCare must follow the new maxHp, or life and bar would stay at the old value. Each call
// scales again: 100 becomes 120, then 144.
void Enemy::applyHardMode() {
    maxHp = hardMaxHp(maxHp);
    fullCare();
    breakDamage = hardBreakDamage(breakDamage);
}

namespace {

// Life and damage come from templates: a value near the int limit scaled past it would be an
// undefined cast, so it stops at the limit.
int scaled(int value, float factor) {
    // The largest int has no exact 32-bit float, so the test uses 2 to the power 31, which has
    // one. That value itself no longer fits an int, hence >= here, while its negative does fit,
    // hence the strict < below.
    constexpr float LIMIT = 2147483648.0f;
    float f = static_cast<float>(value) * factor;
    if (f >= LIMIT) return std::numeric_limits<int>::max();
    if (f < -LIMIT) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

}  // namespace

int Enemy::hardMaxHp(int value) {
    return scaled(value, 1.2f);
}

int Enemy::hardBreakDamage(int value) {
    return scaled(value, 1.1f);
}

void Enemy::updateStatus() {
    if (hpSlider) hpSlider->setValue(static_cast<float>(hp));
}

// The comparison is strict: 50 of 100 is not below 50 percent, 49 is. Without a positive maxHp the
// enemy counts as having 0 percent left, which also avoids dividing by zero.
bool Enemy::isDamagePer(int per) const {
    if (maxHp <= 0) return 0.0f < static_cast<float>(per);
    float left = static_cast<float>(hp) / static_cast<float>(maxHp) * 100.0f;
    return left < static_cast<float>(per);
}

float Enemy::lifePercent() const {
    if (maxHp <= 0) return 0.0f;
    return static_cast<float>(hp) / static_cast<float>(maxHp) * 100.0f;
}

bool Enemy::isApplyDamage() const {
    bool hurtable = enemyState == EnemyState::Normal || enemyState == EnemyState::GirlBind;
    return hurtable && !guardFlag && !isWindowOut();
}

void Enemy::damageAction() {
    if (showHp && hpSlider) hpSlider->show(true);
    if (damageParticle && !damageParticle->isEmitting()) damageParticle->play();
}

void Enemy::damageEndAction() {
    stopDamageEffects();
}

void Enemy::stopDamageEffects() {
    if (hpSlider) hpSlider->show(false);
    if (damageParticle) damageParticle->stop();
}

// x = -10 is inside and x = 10 is not, so an enemy placed on the right edge cannot be hurt until
// it moves in.
bool Enemy::isWindowOut() const {
    Vec3 p = position();
    return p.x < -WINDOW_X || p.x >= WINDOW_X || p.y < -WINDOW_Y || p.y >= WINDOW_Y;
}

// The sprites keep their scale, because its sign carries the facing that seqFlip compares with;
// only rotations and the root's scale are reset.
void Enemy::initTransform() {
    transform().setLocalRotation(0);
    if (sprites) sprites->transform().setLocalRotation(0);
    transform().setLocalScale({1, 1, 1});
}

// Turns the enemy toward the middle and keeps dire in step with the sprite's sign. At x = 10 an
// unflipped sprite gets a negative scale and dire -1, so side(-8, y) then means x = 8: negative
// side values lie on the enemy's own side. Call it after placing the enemy and before computing
// any side point.
void Enemy::seqFlip(tw::Sequence&) {
    // Applied at once: the side points of the sequence being built depend on it.
    if (!sprites) return;
    Vec3 s = sprites->transform().localScale();
    float x = position().x;
    if (x >= 0 && s.x >= 0) {
        s.x = -s.x;
        dire = -1;
    } else if (x < 0 && s.x < 0) {
        s.x = -s.x;
        dire = 1;
    } else {
        return;
    }
    sprites->transform().setLocalScale(s);
}

void Enemy::setState(EnemyState s) {
    // Re-entering the current state writes no trace line, so start adds none for a fresh enemy.
    if (enemyState == s) return;
    enemyState = s;
    engine::Trace::to(engine(), "enemy_state", {{"uid", uid}, {"state", stateName(s)}});
}

const char* Enemy::stateName(EnemyState s) {
    switch (s) {
        case EnemyState::Normal:
            return "Normal";
        case EnemyState::GirlBind:
            return "GirlBind";
        case EnemyState::Cancel:
            return "Cancel";
        case EnemyState::Dead:
            return "Dead";
    }
    return "Normal";
}

void Enemy::traceCreated(bool boss) {
    Vec3 p = position();
    engine::Trace::to(engine(), "enemy",
                      {{"uid", uid},
                       {"kind", kindName()},
                       {"enemyId", static_cast<int>(enemyId)},
                       {"x", traced(p.x)},
                       {"y", traced(p.y)},
                       {"hp", hp},
                       {"maxHp", maxHp},
                       {"boss", boss}});
}

void Enemy::traceAction(const std::string& action) {
    engine::Trace::to(engine(), "enemy_action", {{"uid", uid}, {"action", action}});
}

const std::string& Enemy::kindName() const {
    return gameObject()->name();
}

std::shared_ptr<tw::Sequence> Enemy::newSequence() {
    auto* tweens = engine().services().find<tw::TweenManager>();
    // Without a tween manager (a bare test world) the sequence is built but never plays.
    auto seq = tweens ? tweens->sequence() : std::make_shared<tw::Sequence>();
    // Callbacks in these sequences capture a plain this, so a sequence must not outlive the
    // object; the link ties it to that.
    seq->setLink(gameObject()->weak_from_this());
    return seq;
}

Vec3 Enemy::position() const {
    return transform().position();
}

void Enemy::place(Vec3 world) {
    transform().setPosition(world);
}

int Enemy::draw(int minInclusive, int maxExclusive) {
    if (auto* random = engine().services().find<engine::Random>()) {
        return random->range(minInclusive, maxExclusive);
    }
    // Only a bare test world has no Random service; stay repeatable there too.
    if (!ownRandom_) ownRandom_ = std::make_shared<engine::SeededRandom>(1u);
    return ownRandom_->range(minInclusive, maxExclusive);
}

// Returns null when there is no battle or the creation failed, so a caller must test the result
// before using it.
Enemy* Enemy::spawn(EventEnemy::EnemyId id, Vec3 posi) {
    Enemy* made = battle_ ? battle_->createEnemy(id, posi) : nullptr;
    if (!made) return nullptr;
    // Traced before it starts, so its first action follows its creation in the trace.
    made->traceCreated(false);
    made->move();
    return made;
}

float Enemy::girlY() const {
    return gameState(engine()).gameSettings().GIRL_POSITION.y;
}

Vec3 Enemy::girlPosition() const {
    return gameState(engine()).gameSettings().GIRL_POSITION;
}

bool Enemy::hardMode() const {
    return gameState(engine()).gameManager().modeHard;
}
