/*
 * Plays one attack per move(), picked by the life left. The attacks that bring the wolf in call
 * enter() first, which puts it at a random edge before their points are worked out. Placement
 * happens while the sequence is built, but dogs and poses wait for callbacks during playback. No
 * attack appends a call to move(), so the next one has to be started from elsewhere.
 */
#include "enemies/EnemyWolfBoss.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

void EnemyWolfBoss::awakeExe() {
    pose_.attach(sprites);
}

void EnemyWolfBoss::move() {
    seqMove = newSequence();
    tw::Sequence& seq = *seqMove;
    if (initWaitFlag) {
        initWaitFlag = false;
        seq.appendInterval(FIRST_WAIT);
    }
    float life = lifePercent();
    if (life >= 75) {
        actionWalk(seq);
    } else if (life >= 50) {
        actionRotateBind(seq);
    } else if (life >= 30) {
        actionDogs(seq);
    } else {
        actionLowLife(seq);
    }
}

void EnemyWolfBoss::enter() {
    initTransform();
    place({draw(0, 2) == 0 ? EDGE_X : -EDGE_X, baseY, 0});
    // Anything seqFlip() appends goes into a throwaway sequence, so it adds no step to the attack
    // being built.
    tw::Sequence none;
    seqFlip(none);
}

void EnemyWolfBoss::actionWalf(tw::Sequence& seq, float sx) {
    // The edge is fixed while building, but girlY() is read when the dog appears.
    seq.appendCallback([this, sx] { spawn(EventEnemy::EnemyId::Dog, {sx, girlY(), 0}); });
}

void EnemyWolfBoss::actionWalk(tw::Sequence& seq) {
    traceAction("run_in");
    enter();
    appendPose(seq, "run");
    seq.append(tw::jumpTo(gameObject(), side(-1, baseY), 1, 10, 3));
    appendPose(seq, "");
}

void EnemyWolfBoss::actionRotateBind(tw::Sequence& seq) {
    traceAction("leap_over");
    enter();
    seq.appendInterval(0.5f);
    appendPose(seq, "leap");
    seq.append(tw::jumpTo(gameObject(), side(8, baseY), 5, 1, 1));
    if (sprites) seq.join(tw::localRotateBy(sprites, sideAngle(1080), 1));
    // Landed beyond her: it turns about and rushes back at her from behind.
    seq.appendCallback([this] {
        tw::Sequence none;
        seqFlip(none);
        pose_.show("run");
    });
    seq.append(tw::jumpBy(gameObject(), {}, 1, 1, 0.5f));
    // This point is worked out while building, before the turn in the callback above, so it is
    // measured from the side the wolf entered on: it lands at 8 and rushes back to 1.
    seq.append(tw::moveTo(gameObject(), side(1, baseY), 0.5f));
    appendPose(seq, "");
}

void EnemyWolfBoss::actionAttack(tw::Sequence& seq) {
    enter();
    appendPose(seq, "run");
    seq.append(tw::moveTo(gameObject(), side(-8, baseY), 0.6f));
    appendPose(seq, "");
    seq.append(tw::jumpBy(gameObject(), {}, 1, 10, 1.5f));
    appendPose(seq, "charge");
    seq.append(tw::moveTo(gameObject(), side(-1, baseY), 0.6f));
    if (sprites) seq.join(tw::localRotateBy(sprites, -45, 0.6f));
    seq.append(tw::jumpBy(gameObject(), {}, 1, 5, 1));
}

void EnemyWolfBoss::actionDogs(tw::Sequence& seq) {
    traceAction("dogs_charge");
    bool hard = hardMode();
    // Normally one dog comes from each edge, a DOG_GAP apart; in hard mode both edges send one
    // each time, four in all.
    actionWalf(seq, -EDGE_X);
    if (hard) actionWalf(seq, EDGE_X);
    seq.appendInterval(DOG_GAP);
    actionWalf(seq, EDGE_X);
    if (hard) actionWalf(seq, -EDGE_X);
    seq.appendInterval(DOG_GAP);
    // enter() inside this runs while building, so the wolf is already at its edge while the dogs
    // come.
    actionAttack(seq);
}

void EnemyWolfBoss::actionLowLife(tw::Sequence& seq) {
    if (draw(0, 2) == 1) {
        actionRotateBind(seq);
    } else {
        actionWalk(seq);
    }
    seq.appendInterval(LOW_LIFE_WAIT);
    if (hardMode()) actionWalf(seq, -EDGE_X);
}

void EnemyWolfBoss::appendPose(tw::Sequence& seq, const char* pose) {
    seq.appendCallback([this, pose] { pose_.show(pose); });
}

void EnemyWolfBoss::actionCancelCustom(tw::Sequence& seq) {
    appendPose(seq, "");
    seq.append(tw::jumpBy(gameObject(), {}, 2, 5, 0.5f));
    // Leaves by the nearer side: from x 3 it goes to 13, and from exactly 0 it goes left.
    seq.append(tw::moveBy(gameObject(), {position().x > 0 ? 10.0f : -10.0f, 0, 0}, 0.5f));
}

void EnemyWolfBoss::actionGirlBindCore(tw::Sequence& seq) {
    appendPose(seq, "run");
    seq.append(tw::jumpBy(gameObject(), side(-10, 0), 1, 10, 2));
}
