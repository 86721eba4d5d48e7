#pragma once

#include "engine/device/Clock.h"

namespace engine {

// The device's local time.
class SystemClock : public Clock {
  public:
    LocalTime now() override;
};

}  // namespace engine
