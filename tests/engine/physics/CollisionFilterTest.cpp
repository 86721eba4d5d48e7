/*
 * Checks which colliders may touch, from category names to reported contacts. CollisionCategories
 * gives each defined name a bit, and filterOf combines a collider's own bit with a mask of the
 * names it touches. Two filters pair only if each mask contains the other's bit. The last test
 * runs these filters in a ContactWorld and reads the contacts through a recording sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CollisionCategories.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/ContactWorld.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;
using Names = std::vector<std::string>;

CollisionCategories creatureLightGirl() {
    CollisionCategories c;
    // The order decides the bits: enemy is 0x0002, light 0x0004 and girl 0x0008. Adding or moving
    // a name changes the values expected below.
    c.define({"enemy", "light", "girl"});
    return c;
}

TEST(CollisionCategories, NamesBecomeBitsAndUnknownsFallBackToTouchingEverything) {
    const CollisionCategories c = creatureLightGirl();
    const CollisionFilter all{};
    struct Case {
        const char* category;
        Names touches;
        CollisionFilter want;
    } cases[] = {
        {"enemy", {"light", "girl"}, {0x0002, 0x000C}},
        {"light", {"enemy"}, {0x0004, 0x0002}},
        {"girl", {}, {0x0008, 0x0000}},
        {"", {"light"}, all},              // uncategorised
        {"sun", {"light"}, all},           // unknown category
        {"enemy", {"light", "sun"}, all},  // unknown touch
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.category);
        // One unknown name is enough to give the whole default filter, even when the other names
        // are known.
        EXPECT_EQ(c.filterOf(k.category, k.touches), k.want);
    }
    EXPECT_EQ(CollisionCategories{}.filterOf("enemy", {"light"}), all) << "no names defined";
}

TEST(CollisionCategories, PairOnlyWhenEachTouchesTheOther) {
    const CollisionCategories c = creatureLightGirl();
    const CollisionFilter enemy = c.filterOf("enemy", {"light", "girl"});
    const CollisionFilter light = c.filterOf("light", {"enemy", "girl"});
    const CollisionFilter girl = c.filterOf("girl", {"enemy"});
    EXPECT_TRUE(enemy.pairsWith(light));
    EXPECT_TRUE(enemy.pairsWith(girl));
    EXPECT_FALSE(enemy.pairsWith(enemy));
    EXPECT_FALSE(light.pairsWith(light));
    // The light lists the girl, but the girl lists only the enemy, and one-sided consent is not
    // enough.
    EXPECT_FALSE(light.pairsWith(girl)) << "the girl does not touch the light here";
    EXPECT_TRUE(CollisionFilter{}.pairsWith(CollisionFilter{}));
}

// Overlapping colliders whose filters refuse each other never report; the rest still do.
TEST(CollisionFilterWorld, RefusedPairsAreNeverReported) {
    const CollisionCategories c = creatureLightGirl();
    ContactWorld world;
    test::ContactRecorder sink;
    world.setSink(&sink);
    auto at = [&](uint64_t data, CollisionFilter f) {
        // The circles all have radius 1 and sit at the origin, so only the filters can keep a pair
        // apart.
        world.setPose(world.addCollider(ColliderShape::circle(1), data, f), {0, 0}, 0);
    };
    at(1, c.filterOf("enemy", {"light"}));
    at(2, c.filterOf("enemy", {"light"}));
    at(3, c.filterOf("light", {"enemy"}));
    at(4, c.filterOf("light", {"enemy"}));
    // Four colliders form six pairs. The filters refuse 1 with 2 and 3 with 4, and the other four
    // are each reported once from either side, giving eight lines.
    EXPECT_EQ(sink.step(world), (Log{"stay 1 3", "stay 3 1", "stay 1 4", "stay 4 1", "stay 2 3",
                                     "stay 3 2", "stay 2 4", "stay 4 2"}));
    // The count takes each pair once, so it is half the number of lines.
    EXPECT_EQ(world.overlapCount(), 4u);
}

}  // namespace
}  // namespace engine
