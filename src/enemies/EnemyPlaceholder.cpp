/*
 * Walks in one straight tween at constant speed: 5 units take 5 / 2.5 = 2 seconds, while anything
 * under 2.5 units still takes 1.
 */
#include "enemies/EnemyPlaceholder.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void EnemyPlaceholder::move() {
    seqMove = newSequence();
    seqFlip(*seqMove);
    engine::Vec3 target = girlPosition() + side(-STOP_SHORT, 0);
    float seconds = std::max(MIN_WALK_SECONDS, (target - position()).length() / WALK_SPEED);
    seqMove->append(tw::moveTo(gameObject(), target, seconds)->setEase(tw::Ease::Linear));
}
