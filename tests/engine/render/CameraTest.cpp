/*
 * Checks how a camera turns world units into design pixels and back, and how much of the window
 * its world may fill. The tests that project points set the engine's design size, put a camera on
 * an object and compare hand-worked numbers. The camera's size is half the shown height in world
 * units, so pixels per unit are the design height divided by twice the size. The fit-width tests
 * then vary the window's shape and compare the shown size and the area the world covers.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/TestScreen.h"

using namespace engine;

TEST(Camera, ProjectsWorldUnitsToDesignPixels) {
    Engine e;
    e.setDesignSize(TEST_DESIGN);
    auto* cam = e.createObject("Main Camera")->addComponent<Camera>();
    // At the default size 5 the 640 px height shows 10 units, so one unit is 64 px and the centre
    // is (568, 320). World y grows upwards and design y downwards: (-1, 1) gives 568 - 64 = 504
    // and 320 - 64 = 256.
    struct Case {
        Vec3 world;
        Vec2 design;
    } cases[] = {
        {{0, 0, 0}, {568, 320}},  {{0, 5, 0}, {568, 0}},
        {{0, -5, 0}, {568, 640}}, {{8.875f, 0, 3}, {1136, 320}},  // z plays no part
        {{-1, 1, 0}, {504, 256}},
    };
    for (const Case& c : cases) {
        Vec2 d = cam->worldToDesign(c.world);
        EXPECT_NEAR(d.x, c.design.x, 1e-3f);
        EXPECT_NEAR(d.y, c.design.y, 1e-3f);
        // The way back is compared in x and y alone, since a design point carries no depth.
        Vec3 w = cam->designToWorld(c.design);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    }
}

TEST(Camera, FollowsItsPositionAndSize) {
    Engine e;
    e.setDesignSize(TEST_DESIGN);
    GameObject* obj = e.createObject("cam");
    auto* cam = obj->addComponent<Camera>();
    obj->transform().setLocalPosition({2, 1, -10});
    cam->setSize(2.5f);
    EXPECT_EQ(cam->projection().pixelsPerUnit(), 128.0f);
    // One unit right of the camera at x 2 is 128 px right of the centre, and the camera's own
    // height y 1 lands on the middle row.
    Vec2 d = cam->worldToDesign({3, 1, 0});
    EXPECT_NEAR(d.x, 568 + 128, 1e-3f);
    EXPECT_NEAR(d.y, 320, 1e-3f);
    cam->setSize(0);  // refused: would divide by zero
    EXPECT_EQ(cam->size(), 2.5f);
}

TEST(Camera, LaysOutInTheEnginesDesignSize) {
    Engine e;
    e.setDesignSize({800, 400});
    auto* cam = e.createObject("cam")->addComponent<Camera>();
    // 400 px over 10 units is 40 px per unit, so the point (1, 5) below lands at 400 + 40 = 440
    // and 200 - 200 = 0.
    EXPECT_EQ(cam->projection().pixelsPerUnit(), 40.0f);
    Vec2 d = cam->worldToDesign({1, 5, 0});
    EXPECT_NEAR(d.x, 440, 1e-3f);
    EXPECT_NEAR(d.y, 0, 1e-3f);
    cam->setFitWidth(true);
    EXPECT_EQ(cam->worldArea({0, -50, 800, 500}), (DesignRect{0, -50, 800, 500}));
    // The extra width at the sides is cut back to the design area, while the extra height above
    // was kept.
    EXPECT_EQ(cam->worldArea({-50, 0, 900, 400}), (DesignRect{0, 0, 800, 400}));
}

TEST(Camera, FitWidthGrowsTheShownSizeOnlyForNarrowWindows) {
    Engine e;
    e.setDesignSize(TEST_DESIGN);
    Camera& cam = *e.createObject("cam")->addComponent<Camera>();
    cam.setFitWidth(true);
    // The design is 1136 / 640 = 1.775 wide per unit of height and this window 1.333, so the size
    // grows by 1.775 / 1.333 = 1.331 to keep the full width in view.
    EXPECT_NEAR(cam.effectiveSize(1024.0f / 768.0f), 5.0f * 1.331f, 0.01f);
    EXPECT_FLOAT_EQ(cam.effectiveSize(1136.0f / 640.0f), 5.0f);
    EXPECT_FLOAT_EQ(cam.effectiveSize(2.0f), 5.0f);
    // The world then covers the bars above and below, never the side bars.
    EXPECT_EQ(cam.worldArea({0, -106, 1136, 852}), (DesignRect{0, -106, 1136, 852}));
    EXPECT_EQ(cam.worldArea({-72, 0, 1280, 640}), TEST_DESIGN.area());
    cam.setFitWidth(false);
    EXPECT_FLOAT_EQ(cam.effectiveSize(1024.0f / 768.0f), 5.0f);
    EXPECT_EQ(cam.worldArea({0, -106, 1136, 852}), TEST_DESIGN.area());
}
