/*
 * Owns one SDL window from creation to destruction and switches it between windowed and desktop
 * fullscreen. The object exists only if SDL made the window, so the other methods use the handle
 * without a null check.
 */
#include "engine/platform/SdlWindow.h"

#include "engine/device/Log.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::create(const std::string& title, int width, int height,
                                             bool fullscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, flags);
    if (!w) {
        Log::line(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, 284, 160);
    return std::unique_ptr<SdlWindow>(new SdlWindow(w));
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
}

bool SdlWindow::fullscreen() const {
    // The state is read from SDL on each call instead of being stored, so after a failed switch
    // the next toggle tries the same direction again.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::line(std::string("fullscreen switch failed: ") + SDL_GetError());
    }
}

void SdlWindow::size(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace engine
