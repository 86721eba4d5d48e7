/*
 * Small static helpers that keep no state and skip a null control, so a screen can pass in
 * whatever its layout provides.
 */
#include "screens/ScreenParts.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace tw = engine::tween;

void ScreenParts::fade(tw::Sequence& seq, engine::Graphic* graphic, float alpha, float seconds,
                       bool join) {
    if (!graphic) return;
    // A weak handle: the tween can tell whether the object still exists without keeping it alive.
    std::weak_ptr<void> life = graphic->gameObject()->shared_from_this();
    auto step = tw::fadeTo(graphic, life, alpha, seconds);
    join ? seq.join(std::move(step)) : seq.append(std::move(step));
}

void ScreenParts::setShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->setActive(on);
}

void ScreenParts::bind(engine::Button* b, std::function<void()> f) {
    if (!b) return;
    // Old handlers go first, so binding the same button again does not run two actions per press.
    b->removeAllListeners();
    b->addListener(std::move(f));
}

void ScreenParts::label(LangUtils& lang, engine::Button* b, LangUtils::KEY key) {
    if (!b) return;
    lang.applyLangForButton<engine::Text>(*b->gameObject(), key);
    lang.applyFontForButton<engine::Text>(*b->gameObject());
}

void ScreenParts::usable(engine::Button* b, bool on) {
    if (b) b->setInteractable(on);
}

// Pads with a zero up to two digits and lets longer numbers grow: 7 gives "07", 12 gives "12", 100
// gives "100".
std::string ScreenParts::rowNumber(int index) {
    return fmt::format("{:02d}", index);
}
