#include "data/GameState.h"

#include "engine/Engine.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

GameState::GameState() : GameState(Platform{}) {}

GameState::GameState(const Platform& platform)
    : langUtils_(platform.resources, platform.systemLanguage),
      gameManager_(langUtils_, gameSettings_, debugDefine_,
                   GameManager::Platform{platform.resources, platform.clock, platform.loadScene,
                                         platform.share, platform.dataFolder}),
      trophyUtils_(gameManager_) {
    if (platform.resources) {
        gameSettings_.loadSettings(*platform.resources);
    } else {
        engine::Log::line("no resource store: settings stay empty");
    }
}

GameState& gameState(engine::Engine& engine) {
    return engine.service<GameState>();
}
