/*
 * Stages one boss across several triggers: sliding in, hopping, changing its face, growing into
 * the fight, swapping the music and returning to the middle. Moves and hops work on whatever boss
 * object there is, while the face changes need an EnemyMoon, which is handed the same sequence.
 * When the boss or the sound is missing, the steps that need it are skipped.
 */
#include "battle/triggers/MoonTriggers.h"

#include "battle/MainController.h"
#include "battle/SoundController.h"
#include "battle/triggers/TriggerContext.h"
#include "battle/triggers/TriggerSteps.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using engine::Vec3;
namespace tw = engine::tween;

#include "enemies/EnemyMoon.h"

namespace {

// Null both when there is no boss and when the boss is of another type, so callers need a single
// test.
EnemyMoon* moonOf(TriggerContext& ctx) {
    return dynamic_cast<EnemyMoon*>(ctx.boss());
}

void laugh(TriggerContext& ctx, tw::Sequence& seq) {
    if (engine::GameObject* boss = ctx.bossObject()) seq.append(trigger::hop(boss, 1, 5, 1));
}

}  // namespace

void stageMoonAppear(TriggerContext& ctx, tw::Sequence& seq) {
    if (engine::GameObject* boss = ctx.bossObject()) seq.append(tw::moveTo(boss, Vec3{0, 0, 0}, 3));
}

void stageMoonLaugh(TriggerContext& ctx, tw::Sequence& seq) {
    laugh(ctx, seq);
}

void stageMoonEyeOpen(TriggerContext& ctx, tw::Sequence& seq) {
    // The hops are already in the sequence when the moon receives it to add its change of face.
    laugh(ctx, seq);
    if (EnemyMoon* moon = moonOf(ctx)) moon->changeSpEyeOpen(seq);
}

void stageMoonEyeOpenBoy(TriggerContext& ctx, tw::Sequence& seq) {
    laugh(ctx, seq);
    if (EnemyMoon* moon = moonOf(ctx)) moon->changeSpEyeOpenBoy(seq);
}

void stageMoonStart(TriggerContext& ctx, tw::Sequence& seq) {
    if (EnemyMoon* moon = moonOf(ctx)) moon->changeSpEyeClose(seq);
    if (engine::GameObject* boss = ctx.bossObject()) {
        // The face turns on itself: it sits above the Moon's root, so turning the root would
        // swing the growing Moon down through the girl.
        engine::GameObject* face = boss->findChild("Sprites");
        // 1080 degrees is three full turns, so the face ends at the angle it began with. Without a
        // "Sprites" child the whole boss turns.
        seq.append(tw::localRotateBy(face ? face : boss, 1080, 1));
        // join runs this alongside the step appended just before it, so it must directly follow
        // the rotation for the Moon to spin and grow in the same second.
        seq.join(tw::scaleTo(boss, Vec3{5, 5, 5}, 1));
    }
    seq.appendCallback(ctx.bossStarts());
    seq.appendCallback(ctx.bossMusic());
}

// The first music stops; after a silence the last fight's music begins.
void stageMoonStop(TriggerContext& ctx, tw::Sequence& seq) {
    // The callbacks keep the director's address and not ctx, so they do not depend on the context
    // still existing when they run.
    MainController* director = &ctx.director();
    seq.appendCallback([director] {
        if (SoundController* s = director->soundController) trigger::stop(s->bgmBoss01);
    });
    seq.appendInterval(3);
    seq.appendCallback([director] {
        // Looked up again after the wait, since the sound controller may have changed or gone in
        // those three seconds.
        SoundController* s = director->soundController;
        if (!s) return;
        trigger::stop(s->bgmStage01);
        trigger::play(s->bgmBoss02);
    });
}

void stageMoonDestroy(TriggerContext& ctx, tw::Sequence& seq) {
    engine::GameObject* boss = ctx.bossObject();
    if (!boss) return;
    seq.append(tw::moveTo(boss, Vec3{0, 0, 0}, 3));
    seq.append(trigger::hop(boss, 1, 5, 1));
}
