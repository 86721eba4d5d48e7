#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/text/TextAlign.h"

namespace engine {

class Button;
class Dropdown;
class Engine;
class GameObject;
class Image;
class InputField;
class ScrollView;
class Slider;
class Text;

// Where an element goes in its parent (see UiRect): by default a fixed-size rect centred on
// the parent's centre, moved by position (y up).
struct UiPlace {
    Vec2 position{0, 0};
    Vec2 size{100, 100};
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};

    static UiPlace at(Vec2 position, Vec2 size) { return {position, size}; }
    // Fills the parent, inset by margins (left, bottom, right, top).
    static UiPlace fill(float left = 0, float bottom = 0, float right = 0, float top = 0);
};

// Builds each control from code with a plain night-blue look, already wired together
// (button with label, slider with fill, scroll view with viewport mask and content, drop-down
// with caption, input field with text, placeholder and caret). Templates can build the same
// trees from JSON; these are for screens made in code, tests and the control gallery.
class UiBuilder {
  public:
    static constexpr Color PANEL{0.10f, 0.09f, 0.22f, 0.92f};
    static constexpr Color FACE{0.24f, 0.21f, 0.46f, 1};
    static constexpr Color INK{0.96f, 0.95f, 1.0f, 1};
    static constexpr Color FAINT{0.62f, 0.60f, 0.74f, 1};
    static constexpr int FONT_SIZE = 24;

    static GameObject* canvas(Engine& engine, const std::string& name, int sortOrder = 0);
    // An object with a UiRect (no graphic): a group, a layout box, a scroll content.
    static GameObject* element(GameObject* parent, const std::string& name, const UiPlace& at);
    static Image* image(GameObject* parent, const std::string& name, const UiPlace& at,
                        Color color = Color::white(), const std::string& sprite = "");
    static Text* text(GameObject* parent, const std::string& name, const UiPlace& at,
                      const std::string& text, int fontSize = FONT_SIZE,
                      TextAlign align = TextAlign::MiddleCenter);
    static Button* button(GameObject* parent, const std::string& name, const UiPlace& at,
                          const std::string& label, int fontSize = FONT_SIZE);
    static Slider* slider(GameObject* parent, const std::string& name, const UiPlace& at,
                          Color fill, bool interactive = false);
    // The content is `contentHeight` tall, as wide as the view, starting at the top; add the
    // rows to scrollView->content().
    static ScrollView* scrollView(GameObject* parent, const std::string& name, const UiPlace& at,
                                  float contentHeight);
    static Dropdown* dropdown(GameObject* parent, const std::string& name, const UiPlace& at,
                              std::vector<std::string> options, int fontSize = FONT_SIZE);
    static InputField* inputField(GameObject* parent, const std::string& name, const UiPlace& at,
                                  const std::string& placeholder, int fontSize = FONT_SIZE);
};

}  // namespace engine
