#pragma once

#include "engine/device/LocalTime.h"

namespace engine {

// The only way game code reads the wall clock (stored time stamps, daily gifts), so tests can
// fix it. Frame timing never comes from here.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalTime now() = 0;
};

}  // namespace engine
