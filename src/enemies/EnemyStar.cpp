/*
 * Builds one sequence of swelling, settling, pausing and flying. The flight's target is read while
 * building, so the star heads for where the girl was when move() ran, even if she has moved since.
 */
#include "enemies/EnemyStar.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void EnemyStar::move() {
    seqMove = newSequence();
    traceAction("fly");
    tw::Sequence& seq = *seqMove;
    transform().setLocalScale({0, 0, 0});
    seq.append(tw::scaleTo(gameObject(), {1.2f, 1.2f, 1}, 0.8f));
    seq.join(tw::localRotateBy(sprites, 360, 1)->setEase(tw::Ease::Linear));
    seq.append(tw::scaleTo(gameObject(), {1, 1, 1}, 0.2f));
    seq.appendInterval(0.5f);
    seq.append(tw::moveTo(gameObject(), girlPosition(), 2)->setEase(tw::Ease::Linear));
    seq.join(tw::localRotateBy(sprites, 1080, 2)->setEase(tw::Ease::Linear));
    if (hardMode()) seq.setTimeScale(HARD_SPEED);
}
