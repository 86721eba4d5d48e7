#pragma once

#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Engine;
class FocusNavigator;

// Draws the menu focus: a warm, softly pulsing frame with cut corners around the focused
// control, over the UI. Nothing while the focus does not show.
class FocusHighlight {
  public:
    static constexpr Color LINE{1.0f, 0.84f, 0.38f, 1.0f};  // sunlight gold
    static constexpr Color GLOW{1.0f, 0.62f, 0.22f, 0.55f};

    FocusHighlight(Engine& engine, FocusNavigator& navigator)
        : engine_(engine), navigator_(navigator) {}
    ~FocusHighlight();
    FocusHighlight(const FocusHighlight&) = delete;
    FocusHighlight& operator=(const FocusHighlight&) = delete;

    // Adds the pass to the RenderSystem service, after the UI's (install the UI first).
    void install();
    void draw(Renderer& renderer) const;
    // A ring between the rectangle grown by `inner` and by `outer` pixels, corners cut by
    // `cut`; the colour fades from `in` at the inner edge to `out` at the outer.
    static void ring(Renderer& renderer, const DesignRect& r, float inner, float outer, float cut,
                     Color in, Color out);

  private:
    Engine& engine_;
    FocusNavigator& navigator_;
    int overlayId_ = 0;
};

}  // namespace engine
