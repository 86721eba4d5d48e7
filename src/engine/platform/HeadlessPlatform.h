#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace engine {

class Renderer;

// Device services for headless runs and tests: a fixed language, a clipboard in memory,
// addresses noted instead of opened, captures only if the renderer can.
class HeadlessPlatform : public PlatformServices {
  public:
    explicit HeadlessPlatform(std::filesystem::path dataFolder, std::string language = "en",
                              Renderer* renderer = nullptr)
        : dataFolder_(std::move(dataFolder)), language_(std::move(language)), renderer_(renderer) {}

    std::string language() override { return language_; }
    void setLanguage(std::string code) { language_ = std::move(code); }
    bool openUrl(const std::string& url) override;
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    std::optional<std::filesystem::path> captureScreen(const std::string& fileName) override;

    // Every address the game asked to open (and was allowed to).
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::filesystem::path dataFolder_;
    std::string language_;
    Renderer* renderer_;
    std::string clipboard_;
    std::vector<std::string> opened_;
};

}  // namespace engine
