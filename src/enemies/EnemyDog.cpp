/*
 * Queues the dog's run-in, pounce, break and carry-off as tween steps that play after these
 * methods return.
 */
#include "enemies/EnemyDog.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void EnemyDog::move() {
    seqMove = newSequence();
    tw::Sequence& seq = *seqMove;
    seqFlip(seq);
    initTransform();
    traceAction("pounce");
    place(side(-10, girlY()));
    seq.append(tw::moveBy(gameObject(), side(3, 0), 1));
    float pounce = hardMode() ? HARD_POUNCE_SECONDS : POUNCE_SECONDS;
    seq.append(tw::jumpTo(gameObject(), side(-1, girlY()), 3, 1, pounce));
    // Joined to the jump and given the same length, so the 30 degree lean ends as it lands.
    if (sprites) seq.join(tw::localRotateTo(sprites, -30.0f * static_cast<float>(dire), pounce));
}

void EnemyDog::actionCancelCustom(tw::Sequence& seq) {
    seq.append(tw::jumpBy(gameObject(), {}, 2, 5, 0.5f));
    // An x of exactly 0 counts as left and flies to -10.
    engine::Vec3 away{position().x > 0 ? 10.0f : -10.0f, -3, 0};
    seq.append(tw::moveTo(gameObject(), away, 0.5f));
    // Two full turns, so the picture ends at the angle it had.
    if (sprites) seq.join(tw::localRotateBy(sprites, 720, 0.5f));
    seq.append(tw::rotateTo(gameObject(), 0, 0.5f));
}

void EnemyDog::actionGirlBindCore(tw::Sequence& seq) {
    seq.append(tw::moveBy(gameObject(), side(-10, 0), 5));
}
