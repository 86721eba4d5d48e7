#pragma once

#include <cstdint>

#include "engine/device/Clock.h"

namespace engine {

// A clock that only moves when told to.
class FixedClock : public Clock {
  public:
    explicit FixedClock(LocalTime start = {2024, 1, 1, 12, 0, 0}) : time_(start) {}

    LocalTime now() override { return time_; }
    void set(LocalTime time) { time_ = time; }
    // Moves by whole seconds across minutes, days, months and years (negative goes back).
    void advance(std::int64_t seconds);

  private:
    LocalTime time_;
};

}  // namespace engine
