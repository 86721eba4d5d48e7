#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "data/GameManager.h"
#include "data/GameState.h"

namespace engine {
class Clock;
class PrefsStore;
class ResourceStore;
}  // namespace engine

// Start-up wiring of the static holders (GameDefine, GameManager, PrefUtils, LangUtils,
// TrophyUtils) to the platform, and their reset for tests. The holders keep pointers: the
// pieces given here must outlive every call into them.
class GameData {
  public:
    using Platform = GameState::Platform;

    // Wires every holder and reads the settings resource. GameManager.load() comes after,
    // from the first scene.
    static void start(const Platform& platform);
    // Every static back to a fresh process, with nothing wired.
    static void resetAll();
};
