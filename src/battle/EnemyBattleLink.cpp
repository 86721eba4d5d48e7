/*
 * Passes an enemy's requests on to the director found through the Enemy on the same object. Most
 * calls are plain forwards; sounds are first matched to a source, and the girl's calls change her
 * contact, parent and bind state directly.
 */
#include "battle/EnemyBattleLink.h"

#include "battle/Girl.h"
#include "battle/MainController.h"
#include "battle/SoundController.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

// Looked up on every call and not stored, so a director assigned after creation is picked up.
MainController* EnemyBattleLink::director() const {
    Enemy* self = gameObject() ? gameObject()->getComponent<Enemy>() : nullptr;
    return self ? self->mainController : nullptr;
}

// Returns null without a director, so the caller must check the result.
Enemy* EnemyBattleLink::createEnemy(EventEnemy::EnemyId id, engine::Vec3 posi) {
    MainController* d = director();
    return d ? d->createEnemy(id, posi) : nullptr;
}

void EnemyBattleLink::dropMoney(int amount, engine::Vec3 posi) {
    if (MainController* d = director()) d->dropMoney(amount, posi);
}

void EnemyBattleLink::dropMoon(int count, engine::Vec3 posi) {
    if (MainController* d = director()) d->dropMoon(count, posi);
}

void EnemyBattleLink::moveCameraForDelete() {
    if (MainController* d = director()) d->moveCameraForDelete();
}

void EnemyBattleLink::moveCameraForShake() {
    if (MainController* d = director()) d->moveCameraForShake();
}

void EnemyBattleLink::moveCameraForShakeSmall() {
    if (MainController* d = director()) d->moveCameraForShakeSmall();
}

void EnemyBattleLink::playSound(Sound sound) {
    MainController* d = director();
    SoundController* sc = d ? d->soundController : nullptr;
    if (!sc) return;
    // Hits go through this link's own limiter, which sets their loudness; zero or less stays
    // silent.
    if (sound == Sound::Hit) {
        // Real time: a fast-forwarded fight must not hit faster in the ear.
        float loudness = hits_.hitAt(engine().time().unscaledTime());
        if (loudness > 0) sc->playHit(loudness);
        return;
    }
    engine::AudioSource* source = nullptr;
    switch (sound) {
        case Sound::Delete:
            source = sc->seDelete;
            break;
        case Sound::Damage:
            source = sc->seDamage;
            break;
        case Sound::Thunder:
            source = sc->seThunder;
            break;
        case Sound::MoonSleep:
            source = sc->seMoonSleep;
            break;
        // Already handled above; listed so that the switch names it.
        case Sound::Hit:
            break;
    }
    if (source) source->play();
}

void EnemyBattleLink::addDamageToSun(float seconds) {
    if (MainController* d = director()) d->addDamageToSun(seconds);
}

void EnemyBattleLink::effectThunder() {
    if (MainController* d = director()) d->effectThunder();
}

FlashLimiter* EnemyBattleLink::flashLimiter() {
    MainController* d = director();
    return d ? &d->flashLimiter() : nullptr;
}

// Sets only the contact flag. Girl::update reads it to count towards a bind or, when clear,
// towards her recovery; her binder is not changed here.
void EnemyBattleLink::setGirlContact(bool touched) {
    MainController* d = director();
    if (d && d->girl) d->girl->damage = touched;
}

void EnemyBattleLink::carryGirl(Enemy& carrier) {
    MainController* d = director();
    if (!d || !d->girl) return;
    d->girl->transform().setParent(&carrier.transform(), true);
}

// Undoes carryGirl and sends her home: BindCancel makes Girl::update start her run back.
void EnemyBattleLink::releaseGirl(Enemy& carrier) {
    MainController* d = director();
    if (!d || !d->girl) return;
    Girl* girl = d->girl;
    // Taken off the carrier first, so she no longer moves with it.
    girl->transform().setParent(&d->transform(), true);
    // Must be cleared: while the flag is set in a running battle, Girl::update returns before it
    // reaches the escape.
    girl->damage = false;
    // Has an effect only if this carrier is still her recorded binder.
    girl->deleteBindEnemyIf(&carrier);
    girl->setGirlStateBindCancel();
}

// The damage lands at her next 0.1 s damage tick and replaces an amount still waiting there; it
// does not add to it.
void EnemyBattleLink::forceDamageGirl(int damage) {
    MainController* d = director();
    if (d && d->girl) d->girl->forceDamageGirl(damage);
}
