/*
 * Approaches in twenty hops over ten seconds, after seqFlip has set the facing.
 */
#include "enemies/EnemyBatfat.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void EnemyBatfat::move() {
    seqMove = newSequence();
    seqFlip(*seqMove);
    seqMove->append(tw::jumpTo(gameObject(), side(-1, -3), 1, 20, 10)->setEase(tw::Ease::Linear));
}

void EnemyBatfat::actionGirlBindCore(tw::Sequence& seq) {
    // Positive side values lie across the screen: x = 10 with dire 1, -10 with dire -1.
    seq.append(tw::jumpTo(gameObject(), side(10, 0), 1, 20, 10)->setEase(tw::Ease::Linear));
    if (hardMode()) seq.setTimeScale(2);
}
