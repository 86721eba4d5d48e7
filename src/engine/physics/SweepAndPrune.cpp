/*
 * Orders boxes by left edge so the sweep can stop early; owner and piece settle ties repeatably.
 */
#include "engine/physics/SweepAndPrune.h"

#include <algorithm>

namespace engine {

void SweepAndPrune::sortByMinX() {
    std::sort(boxes_.begin(), boxes_.end(), [](const Box& a, const Box& b) {
        if (a.minX != b.minX) return a.minX < b.minX;
        return a.owner != b.owner ? a.owner < b.owner : a.piece < b.piece;
    });
}

}  // namespace engine
