/*
 * Picks a stamp, a leap or a shock wave by the life left, with a random choice below 70 percent,
 * and builds it as one sequence. Each attack first sets the machine at an edge, because its side
 * points need the facing, then appends poses and steps. The wave ends by calling move again; after
 * the others a break brings the next choice.
 */
#include "enemies/EnemyAutomata.h"

#include "enemies/EnemyBattle.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

void EnemyAutomata::awakeExe() {
    pose_.attach(sprites);
}

void EnemyAutomata::move() {
    seqMove = newSequence();
    tw::Sequence& seq = *seqMove;
    initTransform();
    // Waits once only; later moves start without it. The machine already stands at its edge
    // meanwhile, since placing happens while the sequence is built.
    if (initWaitFlag) {
        initWaitFlag = false;
        seq.appendInterval(FIRST_WAIT);
    }
    float life = lifePercent();
    if (life >= 70) {
        actionAttack(seq);
    } else if (life >= 50) {
        draw(0, 2) == 0 ? actionAttack(seq) : actionJump(seq);
    } else if (life >= 30) {
        draw(0, 2) == 0 ? actionWave(seq) : actionJump(seq);
    } else {
        int pick = draw(0, 3);
        if (pick == 0) {
            actionWave(seq);
        } else if (pick == 1) {
            actionAttack(seq);
        } else {
            actionJump(seq);
        }
    }
}

float EnemyAutomata::stampSpeed(float life) {
    if (life < 50) return 1.4f;
    if (life < 80) return 1.2f;
    return 1.0f;
}

void EnemyAutomata::placeAndFlip() {
    place({draw(0, 2) == 0 ? -EDGE_X : EDGE_X, baseY, 0});
    // seqFlip acts at once and ignores its sequence, so an empty one will do.
    tw::Sequence none;
    seqFlip(none);
}

void EnemyAutomata::appendStep(tw::Sequence& seq, float sx, float height, float rest) {
    seq.append(tw::jumpTo(gameObject(), side(sx, baseY), height, 1, 0.5f));
    seq.appendCallback([this] {
        if (battle()) battle()->moveCameraForShakeSmall();
    });
    seq.appendInterval(rest);
}

void EnemyAutomata::actionAttack(tw::Sequence& seq) {
    traceAction("stamp");
    placeAndFlip();
    appendPose(seq, "stamp");
    for (float sx : {-8.0f, -4.0f, -2.0f, -0.1f}) appendStep(seq, sx, 1, 1);
    appendPose(seq, "");
    // The scale covers the entire sequence, the first wait included, and is fixed by the life at
    // this moment. Four steps of 1.5 seconds take 6 seconds at 1.0 and about 4.3 at 1.4.
    seq.setTimeScale(stampSpeed(lifePercent()));
}

void EnemyAutomata::actionJump(tw::Sequence& seq) {
    traceAction("leap");
    placeAndFlip();
    appendPose(seq, "leap");
    // From baseY -3 a leap of 15 peaks near y = 12, far above the window's top at 5, where it
    // cannot be hurt.
    appendStep(seq, -5, 15, 1.5f);
    appendPose(seq, "stamp");
    appendStep(seq, -2, 1, 1);
    appendStep(seq, -0.1f, 1, 1);
    appendPose(seq, "");
}

void EnemyAutomata::actionWave(tw::Sequence& seq) {
    traceAction("shock_wave");
    placeAndFlip();
    bool hard = hardMode();
    seq.append(tw::moveBy(gameObject(), side(2, 0), 0.5f));
    appendPose(seq, "wave");
    seq.append(
        tw::jumpBy(gameObject(), {}, 0.5f, 22, hard ? 2.3f : 2.5f)->setEase(tw::Ease::Linear));
    seq.append(tw::jumpBy(gameObject(), {}, 3, 1, 0.5f)->setEase(tw::Ease::Linear));
    // The shift in z lasts until the next placeAndFlip, which puts z back to 0.
    seq.append(tw::moveBy(gameObject(), {0, 0, 1}, 0.1f)->setEase(tw::Ease::Linear));
    seq.appendCallback([this] { shockWave(); });
    // The gear is decided while building, but falls only after the wave has struck.
    if (hard && draw(0, 2) == 0) {
        Vec3 at = side(-8, baseY - 1);
        seq.appendCallback([this, at] { dropGear(at); });
    }
    appendPose(seq, "");
    seq.append(tw::moveBy(gameObject(), side(-2, 0), 0.5f));
    // The new attack is chosen from the life left at that time, so damage taken during the wave
    // counts.
    seq.appendCallback([this] { move(); });
}

void EnemyAutomata::shockWave() {
    EnemyBattle* b = battle();
    if (!b) return;
    b->moveCameraForShake();
    b->forceDamageGirl(hardMode() ? HARD_WAVE_DAMAGE : WAVE_DAMAGE);
    b->playSound(EnemyBattle::Sound::Delete);
}

void EnemyAutomata::dropGear(Vec3 at) {
    spawn(EventEnemy::EnemyId::Gear, at);
}

// The callback keeps the pointer, not a copy of the text, so pass string literals or other text
// that outlives the sequence.
void EnemyAutomata::appendPose(tw::Sequence& seq, const char* pose) {
    seq.appendCallback([this, pose] { pose_.show(pose); });
}

void EnemyAutomata::actionCancelCustom(tw::Sequence& seq) {
    appendPose(seq, "");
    seq.append(tw::jumpBy(gameObject(), {}, 2, 5, 0.5f));
    Vec3 at = position();
    // In hard mode draw(0, 1) can only give 0, so every break below 90 percent drops a gear;
    // otherwise it is one in two. The gear falls where the break happened, before the machine
    // slides away.
    bool gear = lifePercent() < GEAR_BELOW && draw(0, hardMode() ? 1 : 2) == 0;
    if (gear) seq.appendCallback([this, at] { dropGear(at); });
    seq.append(tw::moveBy(gameObject(), {at.x > 0 ? 10.0f : -10.0f, 0, 0}, 0.5f));
}

void EnemyAutomata::actionGirlBindCore(tw::Sequence& seq) {
    appendPose(seq, "stamp");
    // Walks outward on its own side to 12, past the window's edge at 10. Five steps take 7.5
    // seconds, half that in hard mode.
    for (float sx : {-2.0f, -4.0f, -5.0f, -8.0f, -12.0f}) appendStep(seq, sx, 1, 1);
    if (hardMode()) seq.setTimeScale(2);
}
