/*
 * Checks the tween factories against worked values: moves, jumps, turns, paths, fades and the
 * generic to. Sequences are built by hand without a TweenManager and the engine's frame is never
 * run, so time passes only through play or update on the sequence. Tests that stop midway mostly
 * force a linear ease, which makes progress equal elapsed time over duration. Midway values are
 * often compared with a tolerance, while end values are mostly compared exactly, because a
 * finished tween has to land on its target and not merely close to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTestKit.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using namespace engine::tween;
using tweentest::play;

namespace {

// Compares each axis on its own, so one failure does not hide the others. Failures are reported at
// these lines and not at the caller, which is why the table tests add a SCOPED_TRACE.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Wraps one tween in a sequence that no manager knows, so it stands still until the caller plays
// it.
SequencePtr single(TweenPtr t) {
    auto s = std::make_shared<Sequence>();
    s->append(std::move(t));
    return s;
}

}  // namespace

TEST(TweenMoves, DefaultEaseIsOutQuadAndWorldMovesLandUnderAMovedParent) {
    Engine e;
    GameObject* parent = e.createObject("parent");
    parent->transform().setLocalPosition({3, 1, 0});
    parent->transform().setLocalRotation(90);
    GameObject* obj = e.createObject("obj", &parent->transform());
    auto s = single(moveTo(obj, {4, 4, 0}, 1));
    // Moved after the tween was built: the start is read when the tween begins to play. From the
    // origin, 3/4 of the way to (4, 4) is (3, 3); a start read at building time would have given
    // another point.
    obj->transform().setPosition({0, 0, 0});
    play(*s, 0.5f);
    expectNear(obj->transform().position(), {3, 3, 0});  // out-quad: 3/4 of the way at half time
    play(*s, 0.5f);
    expectNear(obj->transform().position(), {4, 4, 0});
}

TEST(TweenMoves, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    Engine e;
    GameObject* obj = e.createObject("obj");
    obj->transform().setPosition({1, 2, 3});
    auto s = std::make_shared<Sequence>();
    s->append(moveXTo(obj, 5, 1)->setEase(Ease::Linear))
        .join(moveYTo(obj, -2, 1)->setEase(Ease::Linear));
    // Half way, x goes from 1 to 3 and y from 2 to 0. Each tween may write only its own axis: if
    // the y move wrote back a whole position remembered from its start, x would return to 1.
    play(*s, 0.5f);
    EXPECT_EQ(obj->transform().position(), Vec3(3, 0, 3));
    play(*s, 0.5f);
    EXPECT_EQ(obj->transform().position(), Vec3(5, -2, 3));
}

TEST(TweenMoves, LocalMovesAndRelativeMovesAndScales) {
    Engine e;
    GameObject* parent = e.createObject("parent");
    parent->transform().setLocalPosition({10, 0, 0});
    GameObject* obj = e.createObject("obj", &parent->transform());
    auto s = std::make_shared<Sequence>();
    s->append(localMoveTo(obj, {1, 1, 0}, 1))
        .append(localMoveBy(obj, {0, 2, 0}, 1))
        .append(moveBy(obj, {-1, 0, 0}, 1))
        .join(scaleTo(obj, 2, 1))
        .append(scaleTo(obj, {1, 0, 1}, 0.5f));
    // One update runs through all 3.5 s, so each step must start from where the one before it
    // ended. Locally that is (1, 1), then (1, 3), then (0, 3); the parent is only shifted, so the
    // world move of -1 is also -1 locally.
    s->update(10);
    EXPECT_EQ(obj->transform().localPosition(), Vec3(0, 3, 0));
    EXPECT_EQ(obj->transform().localScale(), Vec3(1, 0, 1));
}

TEST(TweenMoves, GenericTweensDriveVectorsAndColours) {
    Vec3 v{1, 1, 1};
    Color c{0, 0, 0, 1};
    auto life = std::make_shared<int>(0);
    auto s = std::make_shared<Sequence>();
    s->append(to<Vec3>(
                  life, [&] { return v; }, [&](const Vec3& n) { v = n; }, Vec3{1, 2, 3}, 1)
                  ->setRelative()
                  ->setEase(Ease::Linear))
        .join(to<Color>(
                  life, [&] { return c; }, [&](const Color& n) { c = n; }, Color{1, 0.5f, 0, 0}, 1)
                  ->setEase(Ease::Linear));
    // Being relative, the vector's {1, 2, 3} is an offset, taking it from {1, 1, 1} to {2, 3, 4}.
    // The colour's end is absolute, so alpha falls from 1 to 0 and reads 0.5 here.
    play(*s, 0.5f);
    EXPECT_EQ(v, Vec3(1.5f, 2, 2.5f));
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 0, 0.5f}));
    play(*s, 0.5f);
    EXPECT_EQ(v, Vec3(2, 3, 4));
}

// One jump lasting 1 s. The value is a target, or an offset from the start when relative is set.
// The field at is both seconds and progress, and has to be a multiple of play's 0.125 s step.
struct JumpCase {
    const char* name;
    Vec3 from, value;
    bool relative;
    float height;
    int count;
    float at;  // linear ease
    Vec3 expected;
};

TEST(TweenJump, TravelsStraightWithParabolicHopsAndLandsExactly) {
    // The expected point is the straight line at that progress plus the hop's height. With u as
    // progress within one hop, the parabola is 4 * height * u * (1 - u). Two hops at 0.25 are at u
    // = 0.5, the full height of 2; one hop of height 1 at 0.25 gives 0.75.
    const std::vector<JumpCase> cases = {
        {"peak of the first of two hops", {0, 0, 0}, {4, 0, 0}, false, 2, 2, 0.25f, {1, 2, 0}},
        {"between hops it touches the line", {0, 0, 0}, {4, 0, 0}, false, 2, 2, 0.5f, {2, 0, 0}},
        {"three quarters up a hop", {0, 0, 0}, {0, 0, 0}, true, 1, 1, 0.25f, {0, 0.75f, 0}},
        {"hop in place ends where it began", {2, -3, 1}, {0, 0, 0}, true, 0.5f, 3, 1, {2, -3, 1}},
        {"relative jump ends at start plus offset",
         {1, 1, 0},
         {-5, 0, 0},
         true,
         1,
         5,
         1,
         {-4, 1, 0}},
        {"a jump to a lower target", {0, 0, 0}, {-1, -3, 0}, false, 1, 5, 1, {-1, -3, 0}},
        {"the line slopes with the target", {0, 0, 0}, {2, -2, 0}, false, 1, 1, 0.5f, {1, 0, 0}},
        {"a negative height dips", {0, 0, -10}, {0, 0, -10}, false, -1, 4, 0.125f, {0, -1, -10}},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        GameObject* obj = e.createObject("obj");
        obj->transform().setPosition(c.from);
        TweenPtr j = c.relative ? jumpBy(obj, c.value, c.height, c.count, 1)
                                : jumpTo(obj, c.value, c.height, c.count, 1);
        auto s = single(j->setEase(Ease::Linear));
        play(*s, c.at);
        expectNear(obj->transform().position(), c.expected);
        // Finished jumps must match exactly, with no rounding left over from the arc.
        if (c.at >= 1) {
            EXPECT_EQ(obj->transform().position(), c.expected);
        }
    }
}

TEST(TweenJump, WithTheDefaultEaseItStillEndsExactlyOnTarget) {
    Engine e;
    GameObject* obj = e.createObject("obj");
    obj->transform().setPosition({0.3f, 0.1f, 0});
    auto s = single(jumpTo(obj, {-1.7f, -3.3f, 0}, 1, 5, 5));
    float lowest = 0;
    // 300 steps of 1/60 s span the 5 s jump.
    for (int i = 0; i < 300 && !s->isComplete(); ++i) {
        s->update(1.0f / 60.0f);
        lowest = std::min(lowest, obj->transform().position().y);
    }
    EXPECT_EQ(obj->transform().position(), Vec3(-1.7f, -3.3f, 0));
    EXPECT_GE(lowest, -3.3f - 1e-4f);  // hops go up only
    // The arc takes overall progress, height and hop count. It must be exactly 0 at progress 1, or
    // the remainder would lift the landing point off the target.
    EXPECT_FLOAT_EQ(JumpTween::arc(0.5f, 2, 1), 2.0f);
    EXPECT_EQ(JumpTween::arc(1.0f, 2, 3), 0.0f);
}

// One turn lasting 1 s. The value is the angle to reach, or the amount to add when by is set.
struct TurnCase {
    const char* name;
    float from, value;
    bool by;
    float half;  // linear, halfway
    float end;
};

// A turn to an angle runs along the shortest way but finishes on the number asked for. From 0 to
// 270 it moves by -90, so it reads -45 half way and 270 at the end, not -90. A start of 725 is the
// same direction as 5, so it heads down by 5 through 722.5 and then reads 0.
TEST(TweenRotation, ToTakesTheShortestWayAndByTurnsTheWholeAmount) {
    const std::vector<TurnCase> cases = {
        {"170 to -170 goes up through 180", 170, -170, false, 180, -170},
        {"-170 to 170 goes down through -180", -170, 170, false, -180, 170},
        {"0 to 270 turns back 90", 0, 270, false, -45, 270},
        {"10 to 350 goes through 0", 10, 350, false, 0, 350},
        {"exactly opposite turns up", 90, -90, false, 180, -90},
        {"wound-up start", 725, 0, false, 722.5f, 0},
        {"by 1800 makes five turns", 10, 1800, true, 910, 1810},
        {"by a negative amount", 0, -90, true, -45, -90},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        GameObject* obj = e.createObject("obj");
        obj->transform().setLocalRotation(c.from);
        TweenPtr t = c.by ? rotateBy(obj, c.value, 1) : rotateTo(obj, c.value, 1);
        auto s = single(t->setEase(Ease::Linear));
        play(*s, 0.5f);
        EXPECT_NEAR(obj->transform().rotation(), c.half, 1e-3f);
        play(*s, 0.5f);
        EXPECT_EQ(obj->transform().rotation(), c.end);
    }
    // The plain difference is -340, which is the same turn as +20.
    EXPECT_FLOAT_EQ(RotationTween::shortestTurn(350, 10), 20.0f);
}

TEST(TweenRotation, LocalTurnsIgnoreTheParent) {
    Engine e;
    GameObject* parent = e.createObject("parent");
    parent->transform().setLocalRotation(30);
    GameObject* sprites = e.createObject("Sprites", &parent->transform());
    auto s = std::make_shared<Sequence>();
    s->append(localRotateTo(sprites, 45, 1)).append(localRotateBy(sprites, 1080, 1));
    s->update(5);
    // The angle is not wrapped, so three full turns stay visible in the value, and the parent's 30
    // degrees play no part.
    EXPECT_EQ(sprites->transform().localRotation(), 45.0f + 1080.0f);
    // This one aims at a world angle, so the parent's rotation enters the result, hence the
    // tolerance below.
    auto w = single(rotateTo(sprites, 0, 1));
    w->update(5);
    EXPECT_NEAR(sprites->transform().rotation(), 0.0f, 1e-4f);
}

TEST(TweenPath, FollowsThePointsAtConstantSpeedAndEndsOnTheLast) {
    Engine e;
    GameObject* obj = e.createObject("obj");
    obj->transform().setPosition({0, 0, 0});
    // Straight segments 3 and 4 long: at 3/7 of the time it is on the corner.
    auto s = single(path(obj, {{3, 0, 0}, {3, 4, 0}}, 7, PathType::Linear)->setEase(Ease::Linear));
    play(*s, 3.0f);
    expectNear(obj->transform().position(), {3, 0, 0});
    // Seven units in 7 s is one unit per second, so after 5 s it is 2 units up the second segment.
    play(*s, 2.0f);
    expectNear(obj->transform().position(), {3, 2, 0});
    play(*s, 2.0f);
    EXPECT_EQ(obj->transform().position(), Vec3(3, 4, 0));
}

TEST(TweenPath, CurvedPathPassesTheWaypointsIn3DWithEvenSteps) {
    Engine e;
    GameObject* obj = e.createObject("obj");
    obj->transform().setPosition({8, -2.5f, 0});
    std::vector<Vec3> points = {{-4, -5, 2}, {-1, -3, 0}};
    auto s = single(path(obj, points, 2, PathType::CatmullRom, 10)->setEase(Ease::Linear));
    float closest = 1e9f, shortest = 1e9f, longest = 0;
    Vec3 prev = obj->transform().position();
    const float dt = 1.0f / 120.0f;
    for (int i = 0; i < 240 && !s->isComplete(); ++i) {
        s->update(dt);
        Vec3 p = obj->transform().position();
        // The points are at least 16.5 units of travel apart in total, so a frame covers about
        // 0.07 and no sample need hit the waypoint itself. The limit of 0.1 allows for that.
        closest = std::min(closest, (p - points[0]).length());
        // Distance per frame shows the speed. The first leg is about three times as long as the
        // second, so giving each leg equal time would break the 1.15 ratio below.
        float step = (p - prev).length();
        if (i < 239) {  // the last frame may be partial
            shortest = std::min(shortest, step);
            longest = std::max(longest, step);
        }
        prev = p;
    }
    EXPECT_EQ(obj->transform().position(), Vec3(-1, -3, 0));
    EXPECT_LT(closest, 0.1f);
    EXPECT_LT(longest / shortest, 1.15f);
}

TEST(TweenFade, FadeChangesOnlyAlphaColourChangesAll) {
    Engine e;
    GameObject* obj = e.createObject("img");
    auto* tint = obj->addComponent<tweentest::Tint>();
    tint->c = {0.2f, 0.4f, 0.6f, 0};
    auto s = std::make_shared<Sequence>();
    // The fade must take the current colour at each write and replace only its alpha. A colour
    // remembered from the start would undo the new red below and put 0.2 back.
    s->append(fadeTo(tint, tint->weak_from_this(), 1, 1)->setEase(Ease::Linear));
    play(*s, 0.5f);
    tint->c.r = 0.9f;  // someone else tints it meanwhile
    play(*s, 0.25f);
    EXPECT_EQ(tint->c, (Color{0.9f, 0.4f, 0.6f, 0.75f}));
    play(*s, 0.25f);
    EXPECT_EQ(tint->c.a, 1.0f);
    auto c = single(colorTo(tint, tint->weak_from_this(), {1, 0, 0, 0.5f}, 1));
    c->update(1);
    EXPECT_EQ(tint->c, (Color{1, 0, 0, 0.5f}));
}

TEST(TweenTargets, MissingTargetsMakeTweensThatDoNothing) {
    Engine e;
    // Made directly and not through createObject, so no shared pointer owns it and weak_from_this
    // yields an empty pointer. A tween has to treat it like a null target.
    GameObject loose(&e, "not owned by the engine");
    auto s = std::make_shared<Sequence>();
    s->append(moveTo(nullptr, {1, 1, 0}, 1))
        .append(moveTo(&loose, {1, 1, 0}, 1))
        .append(fadeTo(nullptr, {}, 0, 1))
        .append(path(nullptr, {}, 1))
        .append(jumpBy(nullptr, {}, 1, 1, 1))
        .append(rotateBy(nullptr, 90, 1));
    // Longer than the six 1 s tweens together, so the sequence must complete even though none of
    // them has a target.
    s->update(10);
    EXPECT_TRUE(s->isComplete());
    EXPECT_EQ(loose.transform().position(), Vec3(0, 0, 0));
}
