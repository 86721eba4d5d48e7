#include "enemies/EnemySoul.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

void EnemySoul::move() {
    seqMove = newSequence();
    seqMove->append(tw::moveBy(gameObject(), {0, 2, 0}, 1));
    seqFlip(*seqMove);
    if (attack) {
        traceAction("attack");
        dangerMax = ATTACK_DANGER_SECONDS;
        seqMove->append(tw::moveTo(gameObject(), side(-0.5f, girlY()), 3.5f));
        return;
    }
    traceAction("wander");
    // The rise keeps running beside the wander; tweens update in creation order, so the
    // wander's move, made later, has the last word on the position.
    wander();
}

Vec3 EnemySoul::wanderTarget() {
    float x = moveCnt == 0 ? position().x + static_cast<float>(draw(-1, 1))
                           : static_cast<float>(draw(-9, 9));
    float y = static_cast<float>(moveCnt < HIGH_WANDERS ? draw(0, 3) : draw(-3, 3));
    return {x, y, 0};
}

void EnemySoul::wander() {
    seqMove = newSequence();
    seqMove->append(tw::moveTo(gameObject(), wanderTarget(), 1));
    seqMove->appendCallback([this] { wander(); });
    ++moveCnt;
}
