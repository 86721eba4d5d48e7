/*
 * Checks what a contact world reports to its sink, in which order and at which step. Each test
 * places a few colliders with small data numbers, steps the world and compares the whole log, so
 * order, direction and repeats count as much as content. Overlaps are followed from their first
 * stay to the exits caused by moving, removing, disabling or rescaling, and some tests make such
 * changes from inside a callback while the world is still reporting. The remaining ones show that
 * outdated ids, bad numbers and nested steps leave the reports unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/ContactRecorder.h"
#include "engine/physics/ContactWorld.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;
using test::ContactRecorder;

class ContactWorldTest : public ::testing::Test {
  protected:
    // The body runs after both members are built, so the sink is complete when the world gets its
    // address.
    ContactWorldTest() { world.setSink(&sink); }

    // A unit circle at `pos` whose data is `data`.
    ColliderId circleAt(uint64_t data, Vec2 pos) {
        ColliderId id = world.addCollider(ColliderShape::circle(1), data);
        world.setPose(id, pos, 0);
        return id;
    }
    Log step() { return sink.step(world); }

    ContactWorld world;
    ContactRecorder sink;
};

// Unit circles touch up to 2 apart: 1.5 overlaps, 2.5 ends it, and the one at 10 must never
// appear.
TEST_F(ContactWorldTest, StaysEveryStepBothWaysThenExitsOnce) {
    circleAt(1, {0, 0});
    ColliderId b = circleAt(2, {1.5f, 0});
    circleAt(3, {10, 0});

    for (int i = 0; i < 3; ++i) EXPECT_EQ(step(), (Log{"stay 1 2", "stay 2 1"})) << "step " << i;
    world.setPose(b, {2.5f, 0}, 0);
    EXPECT_EQ(step(), (Log{"exit 1 2", "exit 2 1"}));
    EXPECT_EQ(step(), Log{});
    EXPECT_EQ(world.overlapCount(), 0u);
}

// Pairs are sorted by the lower collider and then the higher, each reported both ways before the
// next. So 1-2 comes ahead of 1-3 even though 1-3 touched a step earlier, and the repeated step
// shows the order holds.
TEST_F(ContactWorldTest, PairsComeInIdOrderWhateverTheyTouchedFirst) {
    ColliderId a = circleAt(1, {0, 0});
    ColliderId b = circleAt(2, {10, 0});
    circleAt(3, {0.5f, 0});
    step();
    world.setPose(b, {0, 0.5f}, 0);  // 2 joins after 1-3 already touch
    world.setPose(a, {0, 0}, 0);
    const Log expected{"stay 1 2", "stay 2 1", "stay 1 3", "stay 3 1", "stay 2 3", "stay 3 2"};
    EXPECT_EQ(step(), expected);
    EXPECT_EQ(step(), expected);
}

// Removing and disabling both end the overlap at once: exits once each way, then silence.
TEST_F(ContactWorldTest, ExitsOnceWhenRemovedOrDisabledWhileOverlapping) {
    for (bool remove : {true, false}) {
        SCOPED_TRACE(remove ? "remove" : "disable");
        // Each pass needs its own world, since the first one removes a collider for good. The sink
        // can be shared because its log is cleared on each step.
        ContactWorld fresh;
        fresh.setSink(&sink);
        ColliderId a = fresh.addCollider(ColliderShape::circle(1), 1);
        ColliderId b = fresh.addCollider(ColliderShape::box({1, 1}), 2);
        ColliderId c = fresh.addCollider(ColliderShape::circle(1), 3);
        fresh.setPose(c, {20, 0}, 0);
        sink.step(fresh);

        remove ? fresh.removeCollider(b) : fresh.setEnabled(b, false);
        EXPECT_EQ(sink.step(fresh), (Log{"exit 1 2", "exit 2 1"}));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sink.step(fresh), Log{});
        // Moving it onto another collider while gone or disabled reports nothing either.
        fresh.setPose(b, {20, 0}, 0);
        EXPECT_EQ(sink.step(fresh), Log{});
        // A disabled collider still exists and keeps its id; a removed one doesn't.
        EXPECT_EQ(fresh.contains(b), !remove);
        EXPECT_TRUE(fresh.contains(a));
    }
}

TEST_F(ContactWorldTest, ReenabledColliderReportsAgainFromTheNextStep) {
    circleAt(1, {0, 0});
    ColliderId b = circleAt(2, {1, 0});
    world.setEnabled(b, false);  // disabled before it ever stepped
    EXPECT_EQ(step(), Log{});
    world.setEnabled(b, true);
    EXPECT_EQ(step(), (Log{"stay 1 2", "stay 2 1"}));

    // Off and on again between two steps: the overlap ended, then starts over.
    world.setEnabled(b, false);
    world.setEnabled(b, true);
    // The old overlap's exits come before the new one's stays, within a single step.
    EXPECT_EQ(step(), (Log{"exit 1 2", "exit 2 1", "stay 1 2", "stay 2 1"}));
    EXPECT_EQ(step(), (Log{"stay 1 2", "stay 2 1"}));
}

TEST_F(ContactWorldTest, CallbacksMayRemoveAndAddColliders) {
    ColliderId a = circleAt(1, {0, 0});
    ColliderId b = circleAt(2, {0.5f, 0});
    circleAt(3, {0, 0.5f});
    step();

    bool done = false;
    sink.hook = [&](bool stay, ColliderId self, ColliderId other) {
        // Acts just once, on the first stay that 1 hears about 2, so the later callbacks of this
        // dispatch run against the changed world.
        if (!stay || done || self != a || other != b) return;
        done = true;
        world.removeCollider(b);
        circleAt(4, {-0.5f, 0});
        world.removeCollider(b);  // twice is harmless
    };
    // 2 hears nothing more this dispatch but its exits; 4 starts with the next step.
    EXPECT_EQ(step(), (Log{"stay 1 2", "stay 1 3", "stay 3 1", "exit 1 2", "exit 2 1", "exit 2 3",
                           "exit 3 2"}));
    EXPECT_EQ(step(),
              (Log{"stay 1 3", "stay 3 1", "stay 1 4", "stay 4 1", "stay 3 4", "stay 4 3"}));
    // Colliders 1, 3 and 4 remain; the second removal of 2 must not lower the count again.
    EXPECT_EQ(world.colliderCount(), 3u);
}

TEST_F(ContactWorldTest, CallbackMayRemoveItselfAndBothSidesOfAPair) {
    ColliderId a = circleAt(1, {0, 0});
    ColliderId b = circleAt(2, {0.5f, 0});
    step();
    sink.hook = [&](bool stay, ColliderId self, ColliderId) {
        if (stay && self == a) {
            world.removeCollider(a);
            world.removeCollider(b);
        }
        if (!stay) world.removeCollider(self);  // already gone: ignored
    };
    // Removing both sides during the first callback suppresses "stay 2 1", yet both exits are
    // still delivered for colliders that are gone.
    EXPECT_EQ(step(), (Log{"stay 1 2", "exit 1 2", "exit 2 1"}));
    EXPECT_EQ(step(), Log{});
    EXPECT_EQ(world.colliderCount(), 0u);
}

// Disabling 1 in its first callback drops the rest of its stays, while 2-3 carries on undisturbed.
// The exits of both its pairs follow the last stay instead of waiting for the next step.
TEST_F(ContactWorldTest, DisableInsideCallbackStopsStaysAndExitsInTheSameDispatch) {
    ColliderId a = circleAt(1, {0, 0});
    circleAt(2, {0.5f, 0});
    circleAt(3, {0, 0.5f});
    step();
    sink.hook = [&](bool stay, ColliderId self, ColliderId) {
        if (stay && self == a) world.setEnabled(a, false);
    };
    EXPECT_EQ(step(), (Log{"stay 1 2", "stay 2 3", "stay 3 2", "exit 1 2", "exit 2 1", "exit 1 3",
                           "exit 3 1"}));
    sink.hook = nullptr;
    EXPECT_EQ(step(), (Log{"stay 2 3", "stay 3 2"}));
}

TEST_F(ContactWorldTest, StaleIdsAreIgnoredAfterTheirSlotIsReused) {
    ColliderId old = circleAt(1, {0, 0});
    world.removeCollider(old);
    step();  // the slot is free from here on
    ColliderId fresh = circleAt(2, {0, 0});
    circleAt(3, {0.5f, 0});
    // The rest proves nothing unless the slot really is reused, so stop here if it isn't.
    ASSERT_EQ(fresh.index, old.index);
    EXPECT_NE(fresh, old);

    // Each of these calls would break the 2-3 overlap if the old id were matched by its index
    // alone.
    world.setPose(old, {50, 0}, 0);
    world.setEnabled(old, false);
    world.setScale(old, {0, 0});
    world.removeCollider(old);
    EXPECT_FALSE(world.contains(old));
    EXPECT_EQ(step(), (Log{"stay 2 3", "stay 3 2"}));
}

TEST_F(ContactWorldTest, RescalingKeepsAnOverlapThatStillHolds) {
    ColliderId a = circleAt(1, {0, 0});
    circleAt(2, {1.5f, 0});
    step();
    // The radii now add up to 2.2 at a distance of 1.5, so the overlap goes on and no exit may
    // slip in between.
    world.setScale(a, {1.2f, 1.2f});
    EXPECT_EQ(step(), (Log{"stay 1 2", "stay 2 1"}));
    // 0.4 + 1 = 1.4 falls short of 1.5, so the pair parts. Mirroring at full size below brings the
    // radius back to 1 and they touch again.
    world.setScale(a, {0.4f, 0.4f});
    EXPECT_EQ(step(), (Log{"exit 1 2", "exit 2 1"}));
    world.setScale(a, {-1, 1});
    EXPECT_EQ(step(), (Log{"stay 1 2", "stay 2 1"}));
}

TEST_F(ContactWorldTest, BadNumbersAreIgnored) {
    ColliderId a = circleAt(1, {0, 0});
    circleAt(2, {1.5f, 0});
    const float nan = std::nanf("");
    world.setPose(a, {nan, 0}, 0);
    world.setPose(a, {0, 0}, INFINITY);
    world.setScale(a, {nan, 1});
    // These two bypass the recorder's step, which clears the log when it next runs, so what is
    // checked is that they leave the following step unaffected.
    world.step(nan);
    world.step(-1);
    EXPECT_EQ(step(), (Log{"stay 1 2", "stay 2 1"}));
}

TEST_F(ContactWorldTest, StepFromInsideACallbackIsRefused) {
    circleAt(1, {0, 0});
    circleAt(2, {0.5f, 0});
    int nested = 0;
    sink.hook = [&](bool, ColliderId, ColliderId) {
        // The counter limits this to one attempt, so the test would end even if nested steps ran.
        // Such a step would show up as extra entries in the log.
        if (nested++ == 0) world.step(0.02f);
    };
    EXPECT_EQ(step(), (Log{"stay 1 2", "stay 2 1"}));
}

}  // namespace
}  // namespace engine
