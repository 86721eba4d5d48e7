#pragma once

#include <memory>
#include <string>

#include <SDL.h>

namespace engine {

// The game's one window: resizable, high-DPI aware; the design area is letterboxed into
// whatever size it gets.
class SdlWindow {
  public:
    // Null and a log line when no window can be made.
    static std::unique_ptr<SdlWindow> create(const std::string& title, int width, int height,
                                             bool fullscreen);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    // Borderless fullscreen at the desktop's resolution, and back.
    void toggleFullscreen();
    bool fullscreen() const;
    // In window points (where mouse coordinates are).
    void size(int& width, int& height) const;

  private:
    explicit SdlWindow(SDL_Window* w) : window_(w) {}
    SDL_Window* window_;
};

}  // namespace engine
