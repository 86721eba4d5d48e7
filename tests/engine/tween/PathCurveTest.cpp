/*
 * Checks curves through a list of points, both smooth and straight. evaluate takes a point index
 * as its parameter, while pointAt takes a fraction of the whole path from 0 to 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/PathCurve.h"

using engine::Vec3;
using engine::tween::PathCurve;
using engine::tween::PathType;

TEST(TweenPathCurve, PassesEveryPointAndEndsExactly) {
    std::vector<Vec3> pts = {{0, 0, 0}, {2, 1, -1}, {3, -2, 0.5f}, {7, 0, 0}};
    for (PathType type : {PathType::CatmullRom, PathType::Linear}) {
        PathCurve c(pts, type, 10);
        for (int i = 0; i < 4; ++i) {
            Vec3 p = c.evaluate(static_cast<float>(i));
            EXPECT_NEAR((p - pts[static_cast<size_t>(i)]).length(), 0.0f, 1e-5f);
        }
        // The ends are compared exactly, unlike the points above, which get a small tolerance.
        EXPECT_EQ(c.pointAt(0), pts.front());
        EXPECT_EQ(c.pointAt(1), pts.back());
    }
}

TEST(TweenPathCurve, LengthOfStraightPathsIsExactAndDegenerateOnesAreSafe) {
    // Two legs of 3 and 4 make 7, while the straight line from first to last point is 5.
    PathCurve l({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(l.length(), 7.0f);
    PathCurve curved({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, PathType::CatmullRom, 20);
    EXPECT_GT(curved.length(), 5.0f);  // at least the chord
    EXPECT_LT(curved.length(), 7.5f);
    PathCurve one({{1, 2, 3}}, PathType::CatmullRom, 10);
    EXPECT_EQ(one.pointAt(0.5f), Vec3(1, 2, 3));
    PathCurve none({}, PathType::Linear, 10);
    EXPECT_EQ(none.pointAt(0.5f), Vec3(0, 0, 0));
    // Two equal points give a path of no length.
    PathCurve still({{1, 1, 0}, {1, 1, 0}}, PathType::CatmullRom, 0);
    EXPECT_EQ(still.pointAt(0.3f), Vec3(1, 1, 0));
}
