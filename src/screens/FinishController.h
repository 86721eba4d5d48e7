#pragma once

#include "engine/Component.h"

// The finish card: the story's music stops here; after a moment, the share screen.
class FinishController : public engine::Behaviour {
  public:
    static constexpr float WAIT = 4.0f;
    static constexpr float SHARE_FADE = 2.0f;

    void start() override;
};
