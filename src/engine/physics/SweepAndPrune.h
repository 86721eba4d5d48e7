#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/CollisionFilter.h"

namespace engine {

// The broad phase of the trigger world: boxes sorted along x each step and swept once. Nearly
// every trigger moves every step, so one flat sort costs less than re-inserting each moved box
// into a tree. Pairs of the same owner, or whose filters refuse each other, are never reported.
class SweepAndPrune {
  public:
    struct Box {
        float minX, minY, maxX, maxY;
        uint32_t owner;
        uint32_t piece;
        CollisionFilter filter;
    };

    // Starts a new step's set of boxes; the storage is kept for the next step.
    void clear() { boxes_.clear(); }
    void add(const Box& box) { boxes_.push_back(box); }

    // Calls found(a, b) once for every pair of boxes that overlap and may pair.
    template <class F>
    void findPairs(F&& found) {
        sortByMinX();
        const size_t n = boxes_.size();
        for (size_t i = 0; i < n; ++i) {
            const Box& a = boxes_[i];
            for (size_t j = i + 1; j < n && boxes_[j].minX <= a.maxX; ++j) {
                const Box& b = boxes_[j];
                if (b.owner == a.owner || b.minY > a.maxY || a.minY > b.maxY) continue;
                if (a.filter.pairsWith(b.filter)) found(a, b);
            }
        }
    }

  private:
    void sortByMinX();

    std::vector<Box> boxes_;
};

}  // namespace engine
