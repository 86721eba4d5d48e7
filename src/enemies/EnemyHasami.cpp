#include "enemies/EnemyHasami.h"

#include <cmath>
#include <numbers>

#include "enemies/EnemyBattle.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

void EnemyHasami::move() {
    seqMove = newSequence();
    traceAction("cut");
    for (int i = 0; i < CYCLES; ++i) appendCycle(*seqMove);
    // Back at their start below the screen, out of the light's reach: left there, they would
    // hold up the battle's wait for an empty field for good.
    seqMove->appendCallback([this] { leave(); });
}

void EnemyHasami::appendCycle(tw::Sequence& seq) {
    // 14 - 2 + 6 - 18 = 0: every cycle ends where it began.
    seq.append(tw::moveBy(gameObject(), alongAxis(14), 0.5f)->setEase(tw::Ease::Linear));
    seq.append(tw::moveBy(gameObject(), alongAxis(-2), 0.1f)->setEase(tw::Ease::Linear));
    seq.appendInterval(2);
    seq.append(tw::moveBy(gameObject(), alongAxis(6), 0.5f)->setEase(tw::Ease::Linear));
    seq.appendCallback([this] { cutSun(); });
    seq.appendInterval(0.5f);
    seq.append(tw::moveBy(gameObject(), alongAxis(-18), 1)->setEase(tw::Ease::Linear));
    seq.appendInterval(5);
}

Vec3 EnemyHasami::alongAxis(float distance) const {
    float rad = transform().rotation() * std::numbers::pi_v<float> / 180.0f;
    // (0, d) turned counter-clockwise by the root's angle.
    return {-std::sin(rad) * distance, std::cos(rad) * distance, 0};
}

void EnemyHasami::cutSun() {
    if (hp <= 0 || !battle()) return;
    battle()->addDamageToSun(SUN_CUT_SECONDS);
    battle()->playSound(EnemyBattle::Sound::Damage);
}
