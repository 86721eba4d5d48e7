#include "engine/device/SeededRandom.h"

namespace engine {

int SeededRandom::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                    static_cast<std::int64_t>(minInclusive));
    // Reject the top part of the 2^32 outputs that would make low values more likely.
    constexpr std::uint64_t OUTPUTS = std::uint64_t(1) << 32;
    std::uint64_t limit = OUTPUTS - OUTPUTS % span;
    std::uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

float SeededRandom::value() {
    // The top 24 bits fill a float's mantissa exactly, so the result is never 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

std::uint32_t SeededRandom::freshSeed() {
    std::random_device device;
    return device();
}

}  // namespace engine
