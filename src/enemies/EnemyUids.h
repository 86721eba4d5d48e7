#pragma once

#include "engine/Component.h"

namespace engine {
class Engine;
}

// Hands out the numbers the trace names enemies by: 1, 2, 3, ... for the life of one engine (one
// run), kept across scene changes on a hidden object of its own.
class EnemyUids : public engine::Component {
  public:
    static int next(engine::Engine& engine);
    void onDestroy() override;

  private:
    int last_ = 0;
};
