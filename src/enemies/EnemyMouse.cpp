/*
 * Builds one pass as a single sequence whose last callback calls move() again, so each new pass
 * starts from wherever the previous dash ended.
 */
#include "enemies/EnemyMouse.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void EnemyMouse::move() {
    seqMove = newSequence();
    tw::Sequence& seq = *seqMove;
    seqFlip(seq);
    seq.appendInterval(0.5f);
    seq.append(tw::moveTo(gameObject(), side(-8, girlY()), 0.5f)->setEase(tw::Ease::Linear));
    seq.appendInterval(1.5f);
    seq.append(tw::moveTo(gameObject(), side(10, girlY()), 1.2f)->setEase(tw::Ease::Linear));
    seq.appendCallback([this] { move(); });
}
