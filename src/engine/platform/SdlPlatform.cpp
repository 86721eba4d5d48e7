/*
 * Forwards each device service to SDL or to a shared helper, turning SDL failures into log lines.
 * Addresses pass the WebAddress check before SDL sees them, and captures use the renderer held by
 * reference, which must outlive this object.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include "engine/device/Log.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/WebAddress.h"

namespace engine {

std::string SdlPlatform::language() {
    return SystemLanguage::code();
}

bool SdlPlatform::openUrl(const std::string& url) {
    if (!WebAddress::isAllowed(url)) {
        Log::line("not opening \"" + url + "\": only http and https addresses");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::line("could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlPlatform::clipboardText() {
    char* text = SDL_GetClipboardText();
    // A std::string cannot be built from a null pointer, so null becomes empty text. SDL's buffer
    // belongs to the caller and is freed once copied.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlPlatform::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::line(std::string("clipboard not set: ") + SDL_GetError());
    }
}

std::optional<std::filesystem::path> SdlPlatform::captureScreen(const std::string& fileName) {
    return ScreenCapture::save(renderer_, dataFolder_, fileName);
}

}  // namespace engine
