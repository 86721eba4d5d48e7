/*
 * Moves a target's colour, or just its alpha, from the value read in capture to the requested one.
 * capture must run before apply, which blends between the two ends it stores.
 */
#include "engine/tween/ColorTween.h"

#include "engine/Tintable.h"

namespace engine::tween {

ColorTween::ColorTween(Tintable* target, std::weak_ptr<void> life, Color value, bool alphaOnly,
                       float duration)
    : Tween(target ? std::move(life) : std::weak_ptr<void>(), true, duration),
      target_(target),
      alphaOnly_(alphaOnly),
      value_(value) {}

void ColorTween::capture() {
    start_ = target_->color();
    end_ = value_;
    if (alphaOnly_) end_ = {start_.r, start_.g, start_.b, value_.a};
}

void ColorTween::apply(float e, bool atEnd) {
    Color c = atEnd ? end_ : lerp(start_, end_, e);
    // Rereads the current colour so that red, green and blue changes made during a fade are kept.
    if (alphaOnly_) {
        Color now = target_->color();
        now.a = c.a;
        c = now;
    }
    target_->setColor(c);
}

}  // namespace engine::tween
