#pragma once

#include <vector>

#include <SDL.h>

#include "engine/input/SdlPadTranslator.h"
#include "engine/render/Letterbox.h"

namespace engine {

class Input;

// Turns SDL events into Input events in design pixels, mapped back through the letterbox
// of the window (in window points, where SDL puts the mouse). Touches count as the mouse
// does; SDL's synthetic mouse events for touches (and touch events for the mouse) are
// dropped so nothing arrives twice. Game controllers go through the pad translator; the
// arrow keys and Escape step through menus as the d-pad and B do. Needs no window: tests
// feed it built events.
class SdlInputTranslator {
  public:
    // A window size of 0 is the design size.
    explicit SdlInputTranslator(DesignSize design = {}, int windowWidth = 0, int windowHeight = 0)
        : design_(design) {
        setWindowSize(windowWidth > 0 ? windowWidth : design.width,
                      windowHeight > 0 ? windowHeight : design.height);
    }
    void setWindowSize(int width, int height);
    void setDesignSize(DesignSize design);
    const Letterbox& letterbox() const { return box_; }
    SdlPadTranslator& pads() { return pads_; }

    // True when the event was input (and went to `input`).
    bool handle(const SDL_Event& e, Input& input);

  private:
    void mouseButton(const SDL_MouseButtonEvent& b, Input& input);
    void finger(const SDL_TouchFingerEvent& f, Input& input);
    void key(const SDL_KeyboardEvent& k, Input& input);
    int pointerId(SDL_FingerID id, bool allocate);

    DesignSize design_;
    Letterbox box_;
    float width_ = 0, height_ = 0;
    Vec2 mouse_{0, 0};
    std::vector<SDL_FingerID> slots_;  // pointer id - 1 -> finger (0 when free)
    std::vector<bool> used_;
    SDL_FingerID primary_ = 0;
    bool hasPrimary_ = false;
    SdlPadTranslator pads_;
};

}  // namespace engine
