#pragma once

namespace engine {
class Engine;
}

// The developers' gallery ("Gallery"): every UI control, sprites turning and fading, a
// particle effect, texts in the five languages and a looping sound. It shows the engine
// works end to end and is where to look at a control's look.
class GalleryScene {
  public:
    static bool build(engine::Engine& engine);

  private:
    static void buildWorld(engine::Engine& engine);
    static void buildControls(engine::Engine& engine);
};
