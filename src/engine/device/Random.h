#pragma once

namespace engine {

// Random numbers for game code; injected so that a seed replays a run exactly.
class Random {
  public:
    virtual ~Random() = default;
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int range(int minInclusive, int maxExclusive) = 0;
    // A float in [0, 1).
    virtual float value() = 0;
};

}  // namespace engine
