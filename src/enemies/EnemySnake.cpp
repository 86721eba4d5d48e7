/*
 * Queues the whole attack as one sequence: relative surges that net 6 units over 4 seconds, then a
 * half-second strike to a fixed point. Hard mode plays those 4.5 seconds in 3.6.
 */
#include "enemies/EnemySnake.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void EnemySnake::move() {
    seqMove = newSequence();
    tw::Sequence& seq = *seqMove;
    seqFlip(seq);
    traceAction("slither");
    struct Surge {
        float dx, seconds;
    };
    for (Surge s : {Surge{3, 1}, Surge{-1, 0.5f}, Surge{3, 1}, Surge{-1, 0.5f}, Surge{2, 1}}) {
        seq.append(tw::moveBy(gameObject(), side(s.dx, 0), s.seconds)->setEase(tw::Ease::Linear));
    }
    seq.append(tw::moveTo(gameObject(), side(-1, girlY()), 0.5f)->setEase(tw::Ease::Linear));
    if (hardMode()) seq.setTimeScale(HARD_SPEED);
}
