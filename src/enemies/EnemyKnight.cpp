/*
 * Queues the knight's hopping march and its carry-off.
 */
#include "enemies/EnemyKnight.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void EnemyKnight::move() {
    seqMove = newSequence();
    seqFlip(*seqMove);
    seqMove->append(tw::jumpTo(gameObject(), side(-1, -3), 1, 5, 5)->setEase(tw::Ease::Linear));
}

void EnemyKnight::actionGirlBindCore(tw::Sequence& seq) {
    engine::Vec3 away = side(10, 0);
    // Its own height replaces the one from side(), so a knight at y -3 is dragged along at -3.
    away.y = position().y;
    seq.append(tw::jumpTo(gameObject(), away, 1, 20, 10)->setEase(tw::Ease::Linear));
    if (hardMode()) seq.setTimeScale(1.5f);
}
