#pragma once

#include <cstdint>

namespace engine {

// What a collider is (one bit) and what it may touch (a set of bits). Two colliders pair only
// when each one's mask holds the other's category, so useless pairs are never made. The
// default is an uncategorised collider that touches everything.
struct CollisionFilter {
    static constexpr uint16_t DEFAULT_CATEGORY = 0x0001;
    static constexpr uint16_t ALL = 0xFFFF;

    uint16_t category = DEFAULT_CATEGORY;
    uint16_t mask = ALL;

    bool pairsWith(const CollisionFilter& o) const {
        return (category & o.mask) != 0 && (o.category & mask) != 0;
    }
    bool operator==(const CollisionFilter&) const = default;
};

}  // namespace engine
