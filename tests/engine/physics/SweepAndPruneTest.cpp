/*
 * Checks the search for overlapping pairs among axis-aligned boxes: boxes are added, the pairs are
 * collected through a callback, and the result is compared with the exact list expected. Both the
 * geometry and the rules that keep two overlapping boxes from pairing are covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/SweepAndPrune.h"

namespace engine {
namespace {

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

// A unit square with its lower corner at (x, y).
SweepAndPrune::Box box(uint32_t owner, float x, float y, CollisionFilter f = {},
                       uint32_t piece = 0) {
    return {x, y, x + 1, y + 1, owner, piece, f};
}

Pairs sweep(const std::vector<SweepAndPrune::Box>& boxes) {
    SweepAndPrune sap;
    for (const auto& b : boxes) sap.add(b);
    Pairs found;
    sap.findPairs([&](const SweepAndPrune::Box& a, const SweepAndPrune::Box& b) {
        found.emplace_back(std::min(a.owner, b.owner), std::max(a.owner, b.owner));
    });
    // Pairs are put lower owner first and sorted, so neither the callback's order nor its argument
    // order matters. Duplicates are kept, so a pair found twice fails.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(SweepAndPrune, FindsExactlyTheOverlappingPairsThatMayPair) {
    // Each filter's second value is the other's first, so enemy and light accept each other while
    // two enemies don't.
    const CollisionFilter enemy{0x2, 0x4}, light{0x4, 0x2};
    struct Case {
        const char* what;
        std::vector<SweepAndPrune::Box> boxes;
        Pairs want;
    } cases[] = {
        {"overlap", {box(1, 0, 0), box(2, 0.5f, 0.5f)}, {{1, 2}}},
        {"edges meet", {box(1, 0, 0), box(2, 1, 0)}, {{1, 2}}},
        {"apart in x", {box(1, 0, 0), box(2, 1.01f, 0)}, {}},
        {"apart in y only", {box(1, 0, 0), box(2, 0.5f, 1.01f)}, {}},
        {"same owner", {box(1, 0, 0, {}, 0), box(1, 0, 0, {}, 1)}, {}},
        {"filters refuse", {box(1, 0, 0, enemy), box(2, 0, 0, enemy)}, {}},
        {"filters accept", {box(1, 0, 0, enemy), box(2, 0, 0, light)}, {{1, 2}}},
        {"added out of order",
         {box(3, 5, 0), box(1, 0, 0), box(2, 0.5f, 0), box(4, 5.5f, 0)},
         {{1, 2}, {3, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sweep(c.boxes), c.want);
    }
}

// A step's boxes replace the last step's.
TEST(SweepAndPrune, ClearStartsANewStep) {
    SweepAndPrune sap;
    sap.add(box(1, 0, 0));
    sap.add(box(2, 0, 0));
    // Without this the two earlier boxes would pair with each other.
    sap.clear();
    sap.add(box(1, 0, 0));
    int found = 0;
    sap.findPairs([&](const auto&, const auto&) { ++found; });
    EXPECT_EQ(found, 0);
}

}  // namespace
}  // namespace engine
