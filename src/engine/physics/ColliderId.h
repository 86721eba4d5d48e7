#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// Handle to a collider in a ContactWorld. The generation tells a reused slot from the collider
// that held it before, so a stale handle is recognised as gone instead of hitting a stranger.
struct ColliderId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a collider

    constexpr bool valid() const { return generation != 0; }
    constexpr auto operator<=>(const ColliderId&) const = default;
};

}  // namespace engine
