#pragma once

#include "engine/Component.h"

// Base of the screens whose navigating taps block each other: after one acts, every further
// tap is ignored for BLOCK_TIME_DEF seconds.
class CommonController : public engine::Behaviour {
  public:
    static constexpr float BLOCK_TIME_DEF = 2.0f;

    bool isTapBlock() const;
    void blockTap();
    bool tapped() const { return tapped_; }

  private:
    bool tapped_ = false;
};
