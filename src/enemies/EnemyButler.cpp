/*
 * Builds the whole visit as one sequence, from the rise to the swoop, and spawns bats from
 * callbacks along the way. The start must be placed before seqFlip, since every later point is
 * mirrored by the facing.
 */
#include "enemies/EnemyButler.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

Vec3 EnemyButler::chooseStart() {
    bool right = draw(0, 2) == 1;
    Vec3 start = right ? START_RIGHT : START_LEFT;
    // Left adds 1 and right takes 1 away: two lefts from 0 reach 2, so the second becomes a right
    // start and the count returns to 0.
    moveDireCnt += right ? -1 : 1;
    if (moveDireCnt > 1) {
        moveDireCnt = 0;
        start = START_RIGHT;
    } else if (moveDireCnt < -1) {
        moveDireCnt = 0;
        start = START_LEFT;
    }
    return start;
}

void EnemyButler::move() {
    seqMove = newSequence();
    tw::Sequence& seq = *seqMove;
    if (initWaitFlag) {
        initWaitFlag = false;
        seq.appendInterval(1);
    }
    place(chooseStart());
    seqFlip(seq);
    seq.appendInterval(0.5f);
    seq.append(tw::moveTo(gameObject(), side(8, -9), 0.5f));
    seq.append(tw::moveTo(gameObject(), side(8, -2.5f), 0.5f));
    seq.appendInterval(1);
    seq.appendCallback([this] { callBat(false); });
    seq.append(tw::moveTo(gameObject(), side(-8, 3), 1));
    seq.appendInterval(1);
    seq.appendCallback([this] { callBat(true); });
    seq.appendInterval(hardMode() ? 0.5f : 1.5f);
    std::vector<Vec3> swoop{side(-4, -5), side(-1, -3)};
    seq.append(tw::localPath(gameObject(), swoop, 2, tw::PathType::CatmullRom, 10)
                   ->setEase(tw::Ease::Linear));
    // Shortens the pauses as well as the moves.
    if (hardMode()) seq.setTimeScale(1.2f);
}

// Runs during the flight, so the bat appears where the butler then is, and the half-life test uses
// the life at that moment.
void EnemyButler::callBat(bool mayBeFat) {
    bool fat = mayBeFat && isDamagePer(50) && draw(0, 2) == 0;
    spawn(fat ? EventEnemy::EnemyId::Batfat : EventEnemy::EnemyId::Bat, position());
}

void EnemyButler::actionCancelCustom(tw::Sequence& seq) {
    seq.append(tw::jumpBy(gameObject(), {}, 2, 5, 0.5f));
    // Sinks straight down instead of sideways, since its next start is below the screen at y =
    // -10.
    seq.append(tw::moveBy(gameObject(), {0, -10, 0}, 0.5f));
}

void EnemyButler::actionGirlBindCore(tw::Sequence& seq) {
    seq.append(tw::moveBy(gameObject(), side(-10, 5), 5));
    if (hardMode()) seq.setTimeScale(1.3f);
}
