/*
 * Plays the battle's short effects as tween sequences obtained from the director. Dropped money
 * and moons fly to the sun and are credited by a callback at the end of the flight, so the
 * counters change as the picture arrives. The camera shakes all end at the same rest position. The
 * lightning first asks the flash budget, which it shares with the other effects through
 * flashLimiter.
 */
#include "battle/BattleEffects.h"

#include <algorithm>

#include "battle/MainController.h"
#include "battle/SoundController.h"
#include "battle/StatusPanel.h"
#include "battle/Sun.h"
#include "battle/fx/ThunderFlicker.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using engine::Vec3;
namespace tw = engine::tween;

BattleEffects::BattleEffects(MainController& director) : director_(director) {}

Vec3 BattleEffects::sunPosition() const {
    // Drops still have a place to fly to when the battle has no sun.
    return director_.sun ? director_.sun->transform().position() : GameDefine::SUN_POSITION;
}

void BattleEffects::dropMoney(int drop, Vec3 posi) {
    MainController* d = &director_;
    engine::GameObject* coin = d->engine().instantiate(d->preMoney, posi);
    // With no coin to fly, the money is credited at once, so a missing picture never costs the
    // player the drop.
    if (!coin) {
        d->sharedState().gameManager().addMoney(drop);
        d->updateMoney();
        return;
    }
    // Read once: the coin flies to where the sun is now, even if it moves during the flight.
    Vec3 target = sunPosition();
    auto seq = d->newSequence();
    seq->append(tw::jumpBy(coin, Vec3{0, 0, 0}, 5, 1, 0.5f));
    seq->append(tw::moveTo(coin, target, 0.5f)->setEase(tw::Ease::Linear));
    // Joined to the flight, so the coin shrinks as it travels. With half a second of hopping
    // before it, the credit comes after 0.5 + 0.5 = 1 second.
    seq->join(tw::scaleTo(coin, Vec3{0, 0, 0}, 0.5f)->setEase(tw::Ease::Linear));
    auto life = coin->ref();
    seq->appendCallback([d, drop, life] {
        d->sharedState().gameManager().addMoney(drop);
        engine::Trace::to(d->engine(), "money",
                          {{"value", d->sharedState().gameManager().getMoney()}});
        d->updateMoney();
        if (d->soundController && d->soundController->seCoin) d->soundController->seCoin->play();
        // The coin may be gone by now, so it is reached through the reference and not through the
        // raw pointer.
        if (auto* c = life.get()) d->engine().destroy(c);
    });
}

void BattleEffects::dropMoon(int drop, Vec3 posi) {
    MainController* d = &director_;
    engine::GameObject* moon = d->engine().instantiate(d->preMoon, posi);
    Vec3 target = sunPosition();
    auto seq = d->newSequence();
    // Without a moon the sequence holds just the callback, so the continue is still given.
    if (moon) {
        seq->append(tw::jumpBy(moon, Vec3{0, 0, 0}, 5, 1, 0.5f));
        seq->append(tw::moveTo(moon, target, 0.5f)->setEase(tw::Ease::Linear));
        // The callback waits out this second too: 0.5 + 0.5 + 1 = 2 seconds after the drop. The
        // joined shrinking fits inside that time and adds none.
        seq->appendInterval(1);
        seq->join(tw::scaleTo(moon, Vec3{0, 0, 0}, 0.5f)->setEase(tw::Ease::Linear));
    }
    auto life = moon ? moon->ref() : engine::Ref<engine::GameObject>();
    seq->appendCallback([d, drop, life] {
        d->sharedState().gameManager().addContinueCnt(drop);
        engine::Trace::to(d->engine(), "continues",
                          {{"value", d->sharedState().prefUtils().loadContinueCnt()}});
        if (d->statusPanel) d->statusPanel->updateTextLifeAnime(true);
        if (d->soundController && d->soundController->seItem) d->soundController->seItem->play();
        if (auto* m = life.get()) d->engine().destroy(m);
    });
}

void BattleEffects::moveCameraForDelete() {
    engine::GameObject* camera = director_.mainCamera;
    if (!camera) return;
    auto seq = director_.newSequence();
    // Up, down and home in 0.3 seconds. The targets are absolute, so shakes that overlap still
    // finish at the rest position instead of adding up to a drift.
    seq->append(tw::moveTo(camera, Vec3{0, 0.2f, -10}, 0.1f)->setEase(tw::Ease::Linear));
    seq->append(tw::moveTo(camera, Vec3{0, -0.2f, -10}, 0.1f)->setEase(tw::Ease::Linear));
    seq->append(tw::moveTo(camera, Vec3{0, 0, -10}, 0.1f)->setEase(tw::Ease::Linear));
}

void BattleEffects::moveCameraForShake() {
    engine::GameObject* camera = director_.mainCamera;
    if (!camera) return;
    auto seq = director_.newSequence();
    // The jump's target is the rest position itself, so the camera shakes on the spot; the short
    // move after it settles the camera there.
    seq->append(tw::jumpTo(camera, Vec3{0, 0, -10}, -1, 5, 0.5f)->setEase(tw::Ease::Linear));
    seq->append(tw::moveTo(camera, Vec3{0, 0, -10}, 0.1f)->setEase(tw::Ease::Linear));
}

void BattleEffects::moveCameraForShakeSmall() {
    engine::GameObject* camera = director_.mainCamera;
    if (!camera) return;
    auto seq = director_.newSequence();
    // As the full shake, with half the height and 3 jumps for 5 in the same time.
    seq->append(tw::jumpTo(camera, Vec3{0, 0, -10}, -0.5f, 3, 0.5f)->setEase(tw::Ease::Linear));
    seq->append(tw::moveTo(camera, Vec3{0, 0, -10}, 0.1f)->setEase(tw::Ease::Linear));
}

// The bolt asks the flash budget even by default, so repeated strikes never pass three flashes a
// second; a skipped picture leaves the bolt's sound and stun alone. A bolt while one shows adds
// nothing: a second sequence would hide and show it again, and that would be a fresh strike.
void BattleEffects::effectThunder() {
    engine::GameObject* fx = director_.goEffectThunder;
    if (!fx || fx->activeSelf()) return;
    auto* flicker = fx->getComponent<ThunderFlicker>();
    // Done before the flicker is asked for its strikes and before it is shown, so both follow the
    // current setting.
    if (flicker) flicker->setReduced(flashes_.reduced());
    const engine::Time& time = director_.engine().time();
    // The budget counts in real time, while the strikes are spaced in scaled time: at time scale 2
    // the gap between them is half as long. The floor of 0.01 keeps the division finite when the
    // scale is 0.
    double spacing = ThunderFlicker::SECOND_STRIKE / std::max(time.timeScale(), 0.01f);
    if (!flashes_.request(time.unscaledTime(), flicker ? flicker->strikes() : 1, spacing)) return;
    // Shown at once, so the picture flashes on the frame the budget counted.
    fx->setActive(true);
    auto seq = director_.newSequence();
    seq->appendInterval(SHOW_SECONDS);
    seq->appendCallback([fx] { fx->setActive(false); });
}
