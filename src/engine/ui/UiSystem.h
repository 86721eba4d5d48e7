#pragma once

namespace engine {

class Engine;
class FontLibrary;
class Renderer;

// Draws every canvas: one pass the render system runs after the world (before the fade).
// install() puts this system (and the font library) among the engine's services and, when
// a RenderSystem service exists, adds the pass as its overlay; without one, call draw()
// from the frame's render hook.
class UiSystem {
  public:
    UiSystem(Engine& engine, FontLibrary& fonts) : engine_(engine), fonts_(fonts) {}
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void install();
    void draw(Renderer& renderer);
    FontLibrary& fonts() const { return fonts_; }

  private:
    Engine& engine_;
    FontLibrary& fonts_;
    int overlayId_ = 0;
};

}  // namespace engine
