/*
 * Shows, pulses and hides two interface buttons. The animations run on sequences from
 * ctx.ownSequence, so the trigger's own sequence gets no steps and is not delayed. A missing
 * button is skipped.
 */
#include "battle/triggers/ButtonTriggers.h"

#include "battle/LightPanel.h"
#include "battle/MainController.h"
#include "battle/triggers/TriggerContext.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

using engine::Vec3;
namespace tw = engine::tween;

namespace {

// No starting scale is set here: shrinkAway leaves the button at zero, and it grows from there.
// The callback holds a plain pointer, so the button must outlive the sequence.
void growIn(TriggerContext& ctx, engine::GameObject* button) {
    auto own = ctx.ownSequence();
    own->appendCallback([button] { button->setActive(true); });
    own->append(tw::scaleTo(button, Vec3{1, 1, 1}, 0.5f));
}

void shrinkAway(TriggerContext& ctx, engine::GameObject* button) {
    auto own = ctx.ownSequence();
    own->append(tw::scaleTo(button, Vec3{0, 0, 0}, 0.5f));
    // Deactivating comes last, or the button would vanish before it had shrunk.
    own->appendCallback([button] { button->setActive(false); });
}

}  // namespace

void stageChangeLightOn(TriggerContext& ctx, tw::Sequence&) {
    if (engine::GameObject* button = ctx.lightButton()) growIn(ctx, button);
}

void stageLightGift(TriggerContext& ctx, tw::Sequence&) {
    LightPanel::giftCheapLight(ctx.director().sharedState());
}

void stageChangeLightStrong(TriggerContext& ctx, tw::Sequence&) {
    engine::GameObject* button = ctx.lightButton();
    if (!button) return;
    auto own = ctx.ownSequence();
    own->append(tw::scaleTo(button, Vec3{1.2f, 1.2f, 1}, 0.5f));
    own->append(tw::scaleTo(button, Vec3{1, 1, 1}, 0.5f));
    // One loop is half a second up and half a second back, so the pulse lasts five seconds and
    // ends at normal size.
    own->setLoops(5);
}

void stageChangeLightOff(TriggerContext& ctx, tw::Sequence&) {
    if (engine::GameObject* button = ctx.lightButton()) shrinkAway(ctx, button);
}

void stageQuickOff(TriggerContext& ctx, tw::Sequence&) {
    // Comes before the button check, so fast-forward ends even when there is no button to hide.
    ctx.setTimeScale(1);
    if (engine::Button* quick = ctx.quickButton()) shrinkAway(ctx, quick->gameObject());
}

void stageQuickOn(TriggerContext& ctx, tw::Sequence&) {
    if (engine::Button* quick = ctx.quickButton()) growIn(ctx, quick->gameObject());
}
