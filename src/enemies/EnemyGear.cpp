/*
 * Queues the gear's bounce, its roll and its carry-off, with spin() turning the picture beside or
 * after the root's moves.
 */
#include "enemies/EnemyGear.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void EnemyGear::move() {
    seqMove = newSequence();
    tw::Sequence& seq = *seqMove;
    seqFlip(seq);
    traceAction("roll");
    float height = static_cast<float>(draw(3, 5));
    float d = static_cast<float>(dire);
    // The offset is the drop still left to the floor: from y 2 it is -5, which lands at -3.
    seq.append(tw::jumpBy(gameObject(), side(-1, FLOOR_Y - position().y), height, 1, 1));
    spin(seq, 360, 0.3f, false, true);
    float roll = hardMode() ? HARD_ROLL_SECONDS : ROLL_SECONDS;
    seq.append(tw::moveTo(gameObject(), girlPosition(), roll));
    spin(seq, 1080 * d, roll, true, true);
    // Appended, so the grinding starts after the roll has ended.
    spin(seq, 3600 * d, 5, true, false);
}

void EnemyGear::actionGirlBindCore(tw::Sequence& seq) {
    seq.append(tw::moveTo(gameObject(), side(11, girlY()), 5)->setEase(tw::Ease::Linear));
    spin(seq, 1080, 5, true, true);
    if (hardMode()) seq.setTimeScale(HARD_CARRY_SPEED);
}

// A joined spin runs with the step appended last, so call this right after the move it belongs to.
void EnemyGear::spin(tw::Sequence& seq, float degrees, float seconds, bool linear, bool join) {
    if (!sprites) return;
    auto t = tw::localRotateBy(sprites, degrees, seconds);
    if (linear) t->setEase(tw::Ease::Linear);
    if (join) {
        seq.join(t);
    } else {
        seq.append(t);
    }
}
