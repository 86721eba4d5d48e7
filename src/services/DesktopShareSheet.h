#pragma once

#include <filesystem>

#include "services/ShareSheet.h"

namespace engine {
class PlatformServices;
}

namespace services {

// Sharing on a desktop: the text, link and picture path go to "share.txt" in the data folder,
// the text to the clipboard, and one log line says so.
class DesktopShareSheet : public ShareSheet {
  public:
    static constexpr const char* FILE_NAME = "share.txt";

    DesktopShareSheet(std::filesystem::path dataFolder, engine::PlatformServices* device)
        : dataFolder_(std::move(dataFolder)), device_(device) {}

    void share(const std::string& text, const std::string& link,
               const std::string& imagePath) override;

  private:
    std::filesystem::path dataFolder_;
    engine::PlatformServices* device_;
};

}  // namespace services
