#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Tintable;
}

namespace engine::tween {

// Fades the colour of a sprite, image or text; alpha only leaves the rest of the colour to
// whoever else tints it.
class ColorTween : public Tween {
  public:
    ColorTween(Tintable* target, std::weak_ptr<void> life, Color value, bool alphaOnly,
               float duration);

  protected:
    void capture() override;
    void apply(float e, bool atEnd) override;

  private:
    Tintable* target_;
    bool alphaOnly_;
    Color value_, start_, end_;
};

}  // namespace engine::tween
