/*
 * Queues the zombie's movement as tween sequences. move() rises to the girl's height, then a
 * callback at its end calls walk(), which puts a fresh sequence in seqMove. The death and bind
 * methods instead append to a sequence handed in by the caller.
 */
#include "enemies/EnemyZombie.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

void EnemyZombie::move() {
    seqMove = newSequence();
    traceAction("rise");
    seqFlip(*seqMove);
    seqMove->appendInterval(0.5f);
    Vec3 p = position();
    seqMove->append(
        tw::jumpTo(gameObject(), {p.x, girlY(), p.z}, 2, 1, 1)->setEase(tw::Ease::Linear));
    seqMove->appendInterval(0.3f);
    seqMove->appendCallback([this] { walk(); });
}

int EnemyZombie::stepCount() const {
    return static_cast<int>(std::fabs(girlPosition().x - position().x));
}

void EnemyZombie::walk() {
    seqMove = newSequence();
    traceAction("walk");
    const int n = stepCount();
    // From 4.7 units away stepCount() gives 4, so three steps are queued before the closing
    // moveTo; below 2 units the loop adds none and that moveTo is the whole walk.
    for (int i = 1; i < n; ++i) {
        seqMove->append(tw::moveBy(gameObject(), side(1, 0), 1)->setEase(tw::Ease::Linear));
        seqMove->appendInterval(0.5f);
    }
    seqMove->append(tw::moveTo(gameObject(), side(-1, girlY()), 1)->setEase(tw::Ease::Linear));
}

void EnemyZombie::actionDeadCustom(tw::Sequence& seq) {
    seq.append(tw::jumpBy(gameObject(), {}, 2, 10, 1));
    seq.appendCallback([this] { leaveSouls(); });
}

void EnemyZombie::leaveSouls() {
    int n = hardMode() ? SOULS_HARD : SOULS;
    for (int i = 0; i < n; ++i) spawn(EventEnemy::EnemyId::Soul, position());
}

void EnemyZombie::actionGirlBindCore(tw::Sequence& seq) {
    Vec3 p = position();
    seq.append(tw::moveTo(gameObject(), {p.x * static_cast<float>(dire), -7, p.z},
                          hardMode() ? 2.5f : 4.0f));
}
