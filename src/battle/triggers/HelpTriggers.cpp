/*
 * Fades two help pictures in and out through a shared pair of helpers. A picture is made active
 * before its fade in and inactive after its fade out, so neither fade runs on a hidden object.
 */
#include "battle/triggers/HelpTriggers.h"

#include "battle/triggers/TriggerContext.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace tw = engine::tween;

namespace {

void openHelp(engine::Image* img, tw::Sequence& seq) {
    if (!img) return;
    img->gameObject()->setActive(true);
    seq.append(tw::fadeTo(img, img->gameObject()->shared_from_this(), 1, 1));
}

void closeHelp(engine::Image* img, tw::Sequence& seq) {
    // Queued before the null check, so the timeline keeps this one-second wait even without a
    // picture; with one, closing takes two seconds.
    seq.appendInterval(1);
    if (!img) return;
    seq.append(tw::fadeTo(img, img->gameObject()->shared_from_this(), 0, 1));
    seq.appendCallback([img] { img->gameObject()->setActive(false); });
}

}  // namespace

void stageHelpOpen(TriggerContext& ctx, tw::Sequence& seq) {
    openHelp(ctx.helpImage(), seq);
}

void stageHelpClose(TriggerContext& ctx, tw::Sequence& seq) {
    closeHelp(ctx.helpImage(), seq);
}

void stageHelpGirlOpen(TriggerContext& ctx, tw::Sequence& seq) {
    openHelp(ctx.helpGirlImage(), seq);
}

void stageHelpGirlClose(TriggerContext& ctx, tw::Sequence& seq) {
    closeHelp(ctx.helpGirlImage(), seq);
}
