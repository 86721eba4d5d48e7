#pragma once

#include <functional>

#include "data/LangUtils.h"

namespace engine {
class Button;
class Component;
class Graphic;
namespace tween {
class Sequence;
}
}  // namespace engine

// The small moves the collection screens share: fading a graphic in a sequence, showing and
// hiding, binding a button and labelling it in the current language and font.
class ScreenParts {
  public:
    // Appends (or joins to the previous step) a fade of the graphic; nothing for a null one.
    static void fade(engine::tween::Sequence& seq, engine::Graphic* graphic, float alpha,
                     float seconds, bool join);
    static void setShown(engine::Component* c, bool on);
    static void bind(engine::Button* b, std::function<void()> f);
    static void label(LangUtils& lang, engine::Button* b, LangUtils::KEY key);
    static void usable(engine::Button* b, bool on);
    // "{0:00}": the row number with at least two digits.
    static std::string rowNumber(int index);
};
