/*
 * Checks which collider outlines overlap by giving each question a world of its own: two placed
 * shapes go in, one step runs, and the overlap count is the answer. Expected results come from
 * tables or are worked out from the geometry, with probes set a little inside and a little outside
 * an outline so that an error in either direction shows. Turned, offset, scaled, mirrored and
 * degenerate shapes are all put through the same helper. The many-corner polygon test listens to
 * the contact sink instead, because it is about how often a collider is reported, not whether it
 * touches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/ContactRecorder.h"
#include "engine/physics/ContactWorld.h"

namespace engine {
namespace {

// A shape with the pose and scale its owner gets. The defaults let a table row leave out the angle
// and scale when they don't matter.
struct Placed {
    ColliderShape shape;
    Vec2 pos;
    float angleDeg = 0;
    Vec2 scale{1, 1};
};

// Whether the two colliders overlap after one step in a world of their own.
bool overlaps(const Placed& a, const Placed& b) {
    // A new world per call keeps overlaps and ids of earlier cases out of the count.
    ContactWorld world;
    for (const Placed* p : {&a, &b}) {
        ColliderId id = world.addCollider(p->shape, 0);
        world.setPose(id, p->pos, p->angleDeg);
        world.setScale(id, p->scale);
    }
    world.step(0.02f);
    // A touching pair counts once here, although a sink hears it in both directions.
    return world.overlapCount() == 1;
}

// A near-point probe. It still reaches 0.05 past its centre, so an expected miss needs more than
// that between the centre and the outline.
Placed dot(Vec2 pos) {
    return {ColliderShape::circle(0.05f), pos};
}

// Corners start on the +x axis and go round in equal turns: 8 corners lie at 0, 45, 90 degrees and
// so on, all `radius` from the origin.
std::vector<Vec2> regularPolygon(int corners, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i)
        points.push_back(rotateDeg({radius, 0}, 360.0f * i / corners));
    return points;
}

struct OverlapCase {
    const char* name;
    Placed a, b;
    bool expected;
};

// Margins of 0.01 on either side: triggers touch exactly at their outlines, with no skin.
TEST(ContactShapes, OverlapOnlyWhereTheOutlinesMeet) {
    const ColliderShape ball = ColliderShape::circle(0.5f);
    // Boxes take half extents, so this one runs from -1 to 1. Side plus ball radius is 1.5, which
    // the 1.49 and 1.51 rows straddle.
    const ColliderShape square = ColliderShape::box({1, 1});
    const ColliderShape triangle = ColliderShape::polygon({{0, 0}, {2, 0}, {0, 2}});
    // Corner rows depend on the diagonal: a ball at (1.3, 1.3) is 0.42 from the corner (1, 1) and
    // touches, at (1.4, 1.4) it is 0.57 away and doesn't. Turned by 45 degrees the square's tip
    // lies at 1.414, so a ball reaches it up to 1.914 and another square's side up to 2.414. The
    // hypotenuse is x + y = 2, which is 0.14 from (1.1, 1.1) and 0.28 from (1.2, 1.2), either side
    // of the radius 0.25.
    const OverlapCase cases[] = {
        {"circles just touching", {ball, {0, 0}}, {ball, {0.99f, 0}}, true},
        {"circles just apart", {ball, {0, 0}}, {ball, {1.01f, 0}}, false},
        {"circle at box side", {square, {0, 0}}, {ball, {1.49f, 0}}, true},
        {"circle off box side", {square, {0, 0}}, {ball, {1.51f, 0}}, false},
        {"circle at box corner", {square, {0, 0}}, {ball, {1.3f, 1.3f}}, true},
        {"circle off box corner", {square, {0, 0}}, {ball, {1.4f, 1.4f}}, false},
        {"circle at diamond tip", {square, {0, 0}, 45}, {ball, {1.9f, 0}}, true},
        {"circle past diamond tip", {square, {0, 0}, 45}, {ball, {1.93f, 0}}, false},
        {"circle where the unturned corner was", {square, {0, 0}, 45}, {ball, {1.2f, 1.2f}}, false},
        {"shape angle turns like pose angle",
         {ColliderShape::box({1, 1}, {}, 45), {0, 0}},
         {ball, {1.2f, 1.2f}},
         false},
        {"offset circle turns with its owner",
         {ColliderShape::circle(0.5f, {2, 0}), {0, 0}, 90},
         {dot({0, 2.5f})},
         true},
        {"offset circle not where it was",
         {ColliderShape::circle(0.5f, {2, 0}), {0, 0}, 90},
         {dot({2, 0})},
         false},
        {"circle near hypotenuse",
         {triangle, {0, 0}},
         {ColliderShape::circle(0.25f), {1.1f, 1.1f}},
         true},
        {"circle off hypotenuse",
         {triangle, {0, 0}},
         {ColliderShape::circle(0.25f), {1.2f, 1.2f}},
         false},
        {"box edge on triangle edge", {triangle, {0, 0}}, {square, {1, -0.99f}}, true},
        {"box below triangle", {triangle, {0, 0}}, {square, {1, -1.01f}}, false},
        {"turned boxes crossing", {square, {0, 0}, 45}, {square, {2.4f, 0}}, true},
        {"turned boxes apart", {square, {0, 0}, 45}, {square, {2.43f, 0}}, false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(overlaps(c.a, c.b), c.expected) << c.name;
        // The answer must not depend on which collider was added first.
        EXPECT_EQ(overlaps(c.b, c.a), c.expected) << c.name << " (swapped)";
    }
}

// A 0.8 x 14 beam turned 30 degrees: its bounding box covers most of the area around it, yet
// only what touches the beam itself counts. Probe positions are in the beam's frame.
TEST(ContactShapes, LongTurnedBeamTouchesOnlyAlongItsBody) {
    const float beamAngle = 30;
    const Placed beam{ColliderShape::box({0.4f, 7}), {3, -1}, beamAngle};
    struct Probe {
        Vec2 local;
        bool expected;
    };
    // With a probe radius of 0.5 the long sides are reached up to 0.9 and the ends up to 7.5. Near
    // the corner (0.4, 7), the probe at (0.7, 7.3) is 0.42 away and the one at (0.8, 7.4) is 0.57
    // away.
    const Probe probes[] = {
        {{0, 0}, true},     {{0.89f, 3}, true},  {{0.91f, 3}, false},  {{-0.89f, -6}, true},
        {{0, 7.49f}, true}, {{0, 7.51f}, false}, {{0.7f, 7.3f}, true}, {{0.8f, 7.4f}, false},
        {{3, 0}, false},    {{-3, -2}, false},   {{2.5f, 5}, false},   {{-1.5f, 6.5f}, false},
    };
    for (const Probe& p : probes) {
        // Takes the probe through the same turn and shift as the beam, so the table can stay in
        // the beam's frame.
        const Vec2 world = beam.pos + rotateDeg(p.local, beamAngle);
        EXPECT_EQ(overlaps(beam, {ColliderShape::circle(0.5f), world}), p.expected)
            << "local " << p.local.x << ", " << p.local.y;
    }
}

// Outlines with more corners than Box2D takes are cut into pieces: the pieces together must
// cover all of it and nothing outside it.
TEST(ContactShapes, PolygonOfAnyCornerCountCoversItsOutline) {
    for (int corners : {3, 8, 9, 12, 15, 16, 40}) {
        SCOPED_TRACE(corners);
        const float radius = 2;
        // Distance from the centre to the middle of an edge: 1 for the triangle, about 1.99 for 40
        // corners.
        const float apothem = radius * std::cos(PI / corners);
        const Placed shape{ColliderShape::polygon(regularPolygon(corners, radius)), {1, 1}, 10};
        for (int i = 0; i < corners; ++i) {
            const float corner = 360.0f * i / corners + shape.angleDeg;
            // The middle of an edge lies half a corner step past its first corner.
            const float edge = corner + 180.0f / corners;
            auto at = [&](float deg, float r) { return shape.pos + rotateDeg({r, 0}, deg); };
            EXPECT_TRUE(overlaps(shape, dot(at(corner, radius - 0.1f)))) << "corner " << i;
            EXPECT_TRUE(overlaps(shape, dot(at(edge, apothem - 0.1f)))) << "edge " << i;
            EXPECT_TRUE(overlaps(shape, dot(at(edge, apothem * 0.5f)))) << "inside " << i;
            // The dot's own 0.05 leaves a gap of 0.01 to the edge, so a piece that bulges past the
            // outline is caught.
            EXPECT_FALSE(overlaps(shape, dot(at(edge, apothem + 0.06f)))) << "outside " << i;
        }
    }
}

// However many pieces the outline is cut into, the sink must hear one stay each way per step, not
// one per piece. The second step checks that this also holds for an overlap that already exists.
TEST(ContactShapes, ManyCornerPolygonIsOneCollider) {
    ContactWorld world;
    test::ContactRecorder sink;
    world.setSink(&sink);
    world.addCollider(ColliderShape::polygon(regularPolygon(20, 2)), 1);
    world.addCollider(ColliderShape::circle(1.5f), 2);  // spans every piece
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sink.step(world), (std::vector<std::string>{"stay 1 2", "stay 2 1"}));
    }
}

// `probe` is an offset from the box owner's position along the world's axes, not in the turned
// local frame.
struct ScaleCase {
    const char* name;
    Vec2 scale;
    Vec2 probe;
    bool expected;
};

TEST(ContactShapes, ScaleStretchesAndMirrorsInLocalSpace) {
    // A unit box centred one to the right of its owner, which stands at (5, 5) turned 90 degrees.
    const ColliderShape offBox = ColliderShape::box({0.5f, 0.5f}, {1, 0});
    // The quarter turn sends local +x to world +y and local +y to world -x, so the plain box is
    // centred at (0, 1) from its owner. Scale applies before the turn and moves the offset too: a
    // factor of 2 along x makes the box span 1 to 3 along world y, which takes in 2.9, while its
    // width stays at 0.5 either side and misses 0.6.
    const ScaleCase cases[] = {
        {"plain", {1, 1}, {0, 1}, true},
        {"plain, other side", {1, 1}, {0, -1}, false},
        {"mirrored", {-1, 1}, {0, -1}, true},
        {"mirrored, old side", {-1, 1}, {0, 1}, false},
        {"stretched along x", {2, 1}, {0, 2.9f}, true},
        {"stretched along x, thin across", {2, 1}, {0.6f, 2}, false},
        {"stretched along y", {1, 3}, {-1.4f, 1}, true},
        {"flat", {0, 1}, {0, 0}, false},
    };
    for (const ScaleCase& c : cases) {
        const Placed box{offBox, {5, 5}, 90, c.scale};
        EXPECT_EQ(overlaps(box, dot(box.pos + c.probe)), c.expected) << c.name;
    }
    // Circles stay round and take the larger factor.
    const Placed ball{ColliderShape::circle(1), {0, 0}, 0, {0.5f, -2}};
    // The larger factor by size is 2, its sign ignored, so the radius is 2 and the dot touches up
    // to 2.05.
    EXPECT_TRUE(overlaps(ball, dot({1.9f, 0})));
    EXPECT_FALSE(overlaps(ball, dot({2.1f, 0})));
}

TEST(ContactShapes, ShapesWithoutAreaNeverTouch) {
    const float nan = std::nanf("");
    // Too few corners, corners on one line, a triangle too small to keep, numbers that aren't
    // finite, and sizes of zero or less: all are accepted by the world but never overlap.
    const ColliderShape shapes[] = {
        ColliderShape::polygon({}),
        ColliderShape::polygon({{0, 0}, {1, 1}}),
        ColliderShape::polygon({{0, 0}, {1, 1}, {2, 2}, {3, 3}}),
        ColliderShape::polygon({{0, 0}, {0.001f, 0}, {0, 0.001f}}),
        ColliderShape::polygon({{0, 0}, {1, nan}, {0, 1}}),
        ColliderShape::circle(0),
        ColliderShape::circle(-1),
        ColliderShape::circle(INFINITY),
        ColliderShape::box({-1, 1}),
        ColliderShape::box({1, 1}, {nan, 0}),
    };
    // Covers the origin with 5 to spare on each side, so a shape with any area there would be seen
    // to touch.
    const Placed big{ColliderShape::box({5, 5}), {0, 0}};
    for (size_t i = 0; i < std::size(shapes); ++i) {
        EXPECT_FALSE(overlaps(big, {shapes[i], {0, 0}})) << "shape " << i;
    }
}

}  // namespace
}  // namespace engine
