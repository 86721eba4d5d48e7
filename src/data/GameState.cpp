#include "data/GameState.h"

#include "engine/Engine.h"

GameState::GameState() : GameState(Platform{}) {}

GameState::GameState(const Platform& platform)
    : langUtils_(platform.resources, platform.systemLanguage),
      gameManager_(langUtils_,
                   GameManager::Platform{platform.resources, platform.clock, platform.loadScene,
                                         platform.share, platform.dataFolder}),
      trophyUtils_(gameManager_) {}

GameState& gameState(engine::Engine& engine) {
    return engine.service<GameState>();
}
