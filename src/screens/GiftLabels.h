#pragma once

namespace engine {
class Button;
class Engine;
class Text;
}  // namespace engine

// The texts both gift screens open with: the header, the caption naming the gift's orb range
// (not its raw placeholders), the back button and the ok button's font.
class GiftLabels {
  public:
    static void label(engine::Engine& e, engine::Text* header, engine::Text* msg,
                      engine::Button* back, engine::Button* ok);
};
