#include "engine/platform/AppLifecycle.h"

namespace engine {

AppLifecycle::Change AppLifecycle::handle(const SDL_Event& e) {
    if (quit_) return Change::None;
    bool before = suspended();
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_ = true;
            return Change::Quit;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            background_ = true;
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    break;
                // Hidden is not enough (X11 hides a window once while making it); any sign
                // of the window being back ends the pause, in case a RESTORED never comes.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    minimized_ = false;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    if (suspended() == before) return Change::None;
    return suspended() ? Change::Suspended : Change::Resumed;
}

}  // namespace engine
