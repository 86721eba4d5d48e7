/*
 * Checks the fit of the fixed design picture into a window of another shape, with bars filling the
 * rest. A table gives window sizes, one point in both coordinate systems and the area the window
 * shows in design pixels. Each row is mapped to design pixels and back, so the two directions must
 * agree.
 */
#include "engine/render/Letterbox.h"

#include "engine/TestScreen.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Case {
    const char* name;
    float outW, outH;
    Vec2 output, design;
    DesignRect visible;
};

}  // namespace

TEST(Letterbox, MapsWindowPointsBackToDesignPixels) {
    const Case cases[] = {
        {"exact design size", 1136, 640, {100, 200}, {100, 200}, {0, 0, 1136, 640}},
        {"doubled", 2272, 1280, {2272, 1280}, {1136, 640}, {0, 0, 1136, 640}},
        // 4:3 — bars above and below: 1024 / 1136 scale, 95.5 px bars of output.
        {"4:3 top bar", 1024, 768, {512, 95.5493f}, {568, 0}, {0, -106, 1136, 852}},
        // 2:1 — bars left and right.
        {"2:1 left bar", 1280, 640, {72, 320}, {0, 320}, {-72, 0, 1280, 640}},
        {"inside a bar maps outside", 1280, 640, {10, 0}, {-62, 0}, {-72, 0, 1280, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The smaller of the two ratios sets the scale. For 1024 x 768 that is 1024 / 1136 =
        // 0.901, so the window shows 768 / 0.901 = 852 design pixels of height, and half of the
        // extra 212 makes the top -106.
        Letterbox lb = Letterbox::fit(TEST_DESIGN, c.outW, c.outH);
        Vec2 d = lb.toDesign(c.output);
        EXPECT_NEAR(d.x, c.design.x, 0.01f);
        EXPECT_NEAR(d.y, c.design.y, 0.01f);
        Vec2 back = lb.toOutput(d);
        EXPECT_NEAR(back.x, c.output.x, 0.01f);
        EXPECT_NEAR(back.y, c.output.y, 0.01f);
        DesignRect v = lb.visibleArea();
        EXPECT_NEAR(v.x, c.visible.x, 0.01f);
        EXPECT_NEAR(v.y, c.visible.y, 0.01f);
        EXPECT_NEAR(v.w, c.visible.w, 0.01f);
        EXPECT_NEAR(v.h, c.visible.h, 0.01f);
    }
}

TEST(Letterbox, EmptyOutputKeepsIdentity) {
    // A width of 0 would give a scale of 0, by which no point could be mapped back, so the scale
    // stays 1.
    Letterbox lb = Letterbox::fit(TEST_DESIGN, 0, 480);
    EXPECT_EQ(lb.scale(), 1.0f);
    EXPECT_EQ(lb.toDesign({5, 6}), (Vec2{5, 6}));
    EXPECT_EQ(lb.visibleArea(), TEST_DESIGN.area());
}
