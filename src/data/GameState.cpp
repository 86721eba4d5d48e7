/*
 * Builds the one set of shared holders, passing earlier members into later ones, so the
 * declaration order in the class matters. The settings are loaded in the constructor body, after
 * gameManager_ has been constructed, so that constructor runs while they are still empty.
 */
#include "data/GameState.h"

#include "engine/Engine.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

GameState::GameState() : GameState(Platform{}) {}

GameState::GameState(const Platform& platform)
    : prefUtils_(platform.prefs, platform.clock),
      langUtils_(prefUtils_, platform.resources, platform.systemLanguage),
      gameManager_(prefUtils_, langUtils_, gameSettings_, debugDefine_,
                   GameManager::Platform{platform.resources, platform.clock, platform.loadScene,
                                         platform.share, platform.dataFolder}),
      trophyUtils_(prefUtils_, gameManager_) {
    if (platform.resources) {
        gameSettings_.loadSettings(*platform.resources);
    } else {
        engine::Log::line("no resource store: settings stay empty");
    }
}

GameState& gameState(engine::Engine& engine) {
    return engine.service<GameState>();
}
