#pragma once

#include <cstdint>
#include <random>

#include "engine/device/Random.h"

namespace engine {

// mt19937 from a seed. The engine's 32-bit output sequence is fixed by the C++ standard, and
// range() and value() map it with our own arithmetic (the standard distributions differ
// between library versions), so one seed gives one sequence on every platform.
class SeededRandom : public Random {
  public:
    explicit SeededRandom(std::uint32_t seed) : seed_(seed), engine_(seed) {}

    int range(int minInclusive, int maxExclusive) override;
    float value() override;

    std::uint32_t seed() const { return seed_; }
    // A seed from the device's entropy, for normal play (log it so a run can be replayed).
    static std::uint32_t freshSeed();

  private:
    std::uint32_t seed_;
    std::mt19937 engine_;
};

}  // namespace engine
