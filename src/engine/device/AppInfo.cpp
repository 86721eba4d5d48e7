/*
 * Returns a build-time version constant and SDL's platform name.
 */
#include "engine/device/AppInfo.h"

#include <SDL.h>

namespace engine {

std::string AppInfo::version() {
    return BRELLITH_VERSION;
}

std::string AppInfo::platform() {
    return SDL_GetPlatform();
}

}  // namespace engine
