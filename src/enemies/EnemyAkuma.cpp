/*
 * Chooses between a charge along the ground and a roll round the screen, according to the life
 * left when move runs. Each choice places the demon, fixes its facing with seqFlip, and then
 * appends steps to seqMove whose points depend on that facing.
 */
#include "enemies/EnemyAkuma.h"

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

void EnemyAkuma::move() {
    // A break can stop a roll in mid-turn, so the sprites are set upright before the next run.
    initTransform();
    seqMove = newSequence();
    if (isDamagePer(50)) {
        actionRolling(*seqMove);
    } else {
        actionCharge(*seqMove);
    }
}

void EnemyAkuma::actionCharge(tw::Sequence& seq) {
    const int full = maxHp;
    const int life = hp;
    if (draw(0, 2) == 1) {
        place({10, girlY(), 0});
        ++rightCnt;
    } else {
        place({-10, girlY(), 0});
        ++leftCnt;
    }
    // The counts cover all starts since the last reset, so right, left, right gets here as well as
    // right twice.
    if (rightCnt > 1 || leftCnt > 1) {
        // Mirrored by the facing it kept from its last appearance.
        rightCnt = 0;
        leftCnt = 0;
        Vec3 p = position();
        // With x = 10 and dire still -1 from a start on the right, the new start is x = -10.
        place({p.x * static_cast<float>(dire), p.y, p.z});
    }
    seqFlip(seq);
    seq.append(tw::moveBy(gameObject(), {3.0f * static_cast<float>(dire), 0, 0}, 1));
    seq.appendInterval(0.5f);
    float seconds = life <= full / 4 ? 1.0f : (life > full / 2 ? 3.0f : 2.0f);
    // Stops one unit short of her on the side it comes from: with dire 1, at her x minus 1.
    Vec3 target = girlPosition() + Vec3{-static_cast<float>(dire), 0, 0};
    if (life <= full / 2 && draw(0, 3) != 0) {
        seq.append(tw::jumpTo(gameObject(), target, 4, 1, seconds));
    } else {
        seq.append(tw::moveTo(gameObject(), target, seconds));
    }
}

void EnemyAkuma::actionRolling(tw::Sequence& seq) {
    place({draw(0, 2) == 1 ? 10.0f : -10.0f, girlY(), 0});
    seqFlip(seq);
    seq.append(tw::moveTo(gameObject(), side(-8, girlY()), 0.5f)->setEase(tw::Ease::Linear));
    seq.appendInterval(0.5f);
    appendRoll(seq, side(-8, 2), 0.5f);
    if (hardMode()) appendMouse(seq, side(10, -4));
    appendRoll(seq, side(8, 2), 1);
    if (hardMode()) appendMouse(seq, side(-10, -4));
    appendRoll(seq, side(8, -3), 0.5f);
    appendRoll(seq, side(1, -3), 0.5f);
}

// join runs the spin together with the travel. Only the sprites turn, three full times, so they
// end upright and the root's path is unaffected.
void EnemyAkuma::appendRoll(tw::Sequence& seq, Vec3 to, float seconds) {
    seq.append(tw::moveTo(gameObject(), to, seconds)->setEase(tw::Ease::Linear));
    seq.join(tw::localRotateBy(sprites, sideAngle(1080), seconds)->setEase(tw::Ease::Linear));
}

void EnemyAkuma::appendMouse(tw::Sequence& seq, Vec3 at) {
    // Spawning waits for a callback so that the mouse appears when the roll reaches this step, not
    // while the sequence is being built.
    seq.appendCallback([this, at] { spawn(EventEnemy::EnemyId::Mouse, at); });
    seq.append(tw::localRotateBy(sprites, sideAngle(360), 0.2f)->setEase(tw::Ease::Linear));
}

void EnemyAkuma::actionGirlBindCore(tw::Sequence& seq) {
    seq.append(tw::moveBy(gameObject(), side(-10, 5), hardMode() ? 10.0f : 20.0f));
}
