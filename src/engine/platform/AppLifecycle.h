#pragma once

#include <SDL.h>

namespace engine {

// Whether the game should be running, from SDL's window and app events. The game's time
// stops while the window is minimised or the app is in the background (phones
// send SDL_APP_WILLENTERBACKGROUND / DIDENTERBACKGROUND); a window that merely lost focus
// keeps running.
class AppLifecycle {
  public:
    enum class Change { None, Suspended, Resumed, Quit };

    Change handle(const SDL_Event& e);
    bool suspended() const { return minimized_ || background_; }
    bool quitting() const { return quit_; }

  private:
    bool minimized_ = false, background_ = false, quit_ = false;
};

}  // namespace engine
