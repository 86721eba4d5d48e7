#include "data/GameState.h"

#include "engine/Engine.h"

GameState::GameState() : GameState(Platform{}) {}

GameState::GameState(const Platform& /*platform*/) {}

GameState& gameState(engine::Engine& engine) {
    return engine.service<GameState>();
}
