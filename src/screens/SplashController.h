#pragma once

#include <functional>

#include "engine/Component.h"

// The first scene: starts the adverts, loads the shared state, counts the app start and goes
// to chapter select.
class SplashController : public engine::Behaviour {
  public:
    static constexpr float FADE = 1.0f;

    // Runs right after the shared state is loaded (the runtime's start-up options).
    std::function<void()> afterLoad;

    void start() override;

    void goChapter();
    void goBonus();
    void goMain();
};
