/*
 * Stands in for the device without touching it: allowed addresses are logged and kept for opened()
 * to return, refused ones leave no entry, and a capture without a renderer yields nullopt.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/device/Log.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/WebAddress.h"

namespace engine {

bool HeadlessPlatform::openUrl(const std::string& url) {
    if (!WebAddress::isAllowed(url)) {
        Log::line("not opening \"" + url + "\": only http and https addresses");
        return false;
    }
    Log::line("open url: " + url);
    opened_.push_back(url);
    return true;
}

std::optional<std::filesystem::path> HeadlessPlatform::captureScreen(const std::string& fileName) {
    if (!renderer_) return std::nullopt;
    return ScreenCapture::save(*renderer_, dataFolder_, fileName);
}

}  // namespace engine
