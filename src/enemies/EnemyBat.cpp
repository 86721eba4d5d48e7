/*
 * Faces the middle first, then makes five hops in five seconds to side(-1, -3).
 */
#include "enemies/EnemyBat.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void EnemyBat::move() {
    seqMove = newSequence();
    seqFlip(*seqMove);
    seqMove->append(tw::jumpTo(gameObject(), side(-1, -3), 1, 5, 5)->setEase(tw::Ease::Linear));
}
