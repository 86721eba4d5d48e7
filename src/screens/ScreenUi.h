#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/LangUtils.h"

namespace engine {
class Button;
class Engine;
class Component;
class Text;
}  // namespace engine

// What every small menu screen does to its controls when it opens: a text from its key in
// the language's font, one handler per button, a control shown or hidden. Missing controls
// (a layout without them) are skipped.
class ScreenUi {
  public:
    static void label(engine::Engine& e, engine::Text* text, LangUtils::KEY key);
    static void label(engine::Engine& e, engine::Button* button, LangUtils::KEY key);
    // The key's text with its numbered places {0}, {1}, ... filled; a broken one is shown as
    // it stands.
    static std::string formatted(engine::Engine& e, LangUtils::KEY key,
                                 const std::vector<int>& args);
    static void font(engine::Engine& e, engine::Text* text);
    static void font(engine::Engine& e, engine::Button* button);
    // Drops the button's handlers and binds this one.
    static void bind(engine::Button* button, std::function<void()> action);
    static void setShown(engine::Component* c, bool on);
    static bool shown(const engine::Component* c);
};
