#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The device services game code asks for through the engine's services: the system
// language, the browser, the clipboard, a picture of the screen.
class PlatformServices {
  public:
    virtual ~PlatformServices() = default;

    // See SystemLanguage: "ja", "en", "ko", "zh-Hans", "zh-Hant", ...
    virtual std::string language() = 0;
    // http and https only; anything else is refused with a log line. False when refused or
    // the platform could not open it.
    virtual bool openUrl(const std::string& url) = 0;
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    // Writes the last frame to <data folder>/<fileName> (a PNG); the file, or nullopt when
    // this platform cannot.
    virtual std::optional<std::filesystem::path> captureScreen(const std::string& fileName) = 0;
};

}  // namespace engine
