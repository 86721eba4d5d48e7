#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/NullAudio.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Engine;

// The same game without a window: null renderer, null audio, scripted input and headless
// device services, installed as the engine's services, and frames of a fixed length.
// Resources come through the engine's ResourceStore service when it has one, else straight
// from the resources folder. Make it after the engine and let it go before.
class HeadlessLoop {
  public:
    static constexpr float FRAME = 1.0f / 60.0f;

    struct Options {
        std::filesystem::path resources;
        std::filesystem::path dataFolder;
        std::string language = "en";
        float dt = FRAME;
    };

    HeadlessLoop(Engine& engine, Options options);
    ~HeadlessLoop();
    HeadlessLoop(const HeadlessLoop&) = delete;
    HeadlessLoop& operator=(const HeadlessLoop&) = delete;

    void run(int frames);
    void runSeconds(float seconds);

    NullRenderer& renderer() { return renderer_; }
    TextureCache& textures() { return *textures_; }
    RenderSystem& renderSystem() { return *renderSystem_; }
    Input& input() { return input_; }
    NullAudio& audio() { return *audio_; }
    HeadlessPlatform& platform() { return platform_; }

  private:
    Engine& engine_;
    Options options_;
    NullRenderer renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<RenderSystem> renderSystem_;
    Input input_;
    std::unique_ptr<NullAudio> audio_;
    HeadlessPlatform platform_;
};

}  // namespace engine
