#pragma once

#include <filesystem>

#include "engine/platform/PlatformServices.h"

namespace engine {

class Renderer;

// The device services on SDL: preferred locales, SDL_OpenURL, the SDL clipboard, and
// captures through the window's renderer into the data folder.
class SdlPlatform : public PlatformServices {
  public:
    SdlPlatform(Renderer& renderer, std::filesystem::path dataFolder)
        : renderer_(renderer), dataFolder_(std::move(dataFolder)) {}

    std::string language() override;
    bool openUrl(const std::string& url) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    std::optional<std::filesystem::path> captureScreen(const std::string& fileName) override;

  private:
    Renderer& renderer_;
    std::filesystem::path dataFolder_;
};

}  // namespace engine
