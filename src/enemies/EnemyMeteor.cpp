#include "enemies/EnemyMeteor.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void EnemyMeteor::move() {
    seqMove = newSequence();
    traceAction("fall");
    tw::Sequence& seq = *seqMove;
    seq.appendInterval(0.5f);
    // Never flipped, so its side point is dest itself.
    seq.append(tw::moveTo(gameObject(), side(dest.x, dest.y), 10)->setEase(tw::Ease::Linear));
    seq.join(tw::localRotateBy(sprites, 1800, 10)->setEase(tw::Ease::Linear));
    // Set like a hit: the next frame applies it through the ordinary death.
    seq.appendCallback([this] { damage = LANDING_DAMAGE; });
}
