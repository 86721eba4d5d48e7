/*
 * Checks what UI elements hand to the renderer, and how sliders and templated controls behave, on
 * top of the shared UiTest fixture. A test builds elements on the canvas, then either calls draw()
 * and reads the recorded draws or sends pointer events and reads the resulting state. Placements
 * count from the canvas centre with y up, while screen positions have y down, so an element placed
 * at {0, 0} is centred on {568, 320}. Expected numbers are written as offsets from that centre.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

class UiDraw : public uitest::UiTest {
  protected:
    // Bounds of every vertex drawn with a texture (glyphs), design pixels.
    DesignRect inkBounds() const {
        // The limits start inside out so that the first vertex replaces all four. If nothing
        // textured was drawn they stay that way, and the returned width and height are negative.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& d : renderer.draws) {
            // Untextured quads, such as a plain face, would widen the bounds beyond the glyphs.
            if (!d.texture) continue;
            for (const Vertex& v : d.vertices) {
                x0 = std::min(x0, v.pos.x);
                y0 = std::min(y0, v.pos.y);
                x1 = std::max(x1, v.pos.x);
                y1 = std::max(y1, v.pos.y);
            }
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace

TEST_F(UiDraw, TextDrawsItsGlyphsInsideItsRectWithAlignment) {
    Text* t = UiBuilder::text(canvas, "Title", UiPlace::at({0, 0}, {400, 100}), "夜の道", 32,
                              TextAlign::UpperRight);
    draw();
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_EQ(renderer.draws[0].vertices.size(), 12u);  // three glyph quads
    DesignRect ink = inkBounds();
    // The 400 by 100 rect spans x 368 to 768 and y 270 to 370, so upper-right text has to end near
    // 768 and start near 270.
    EXPECT_NEAR(ink.x + ink.w, 568 + 200, 4);  // right edge of the rect
    EXPECT_NEAR(ink.y, 320 - 50, 1);           // top
    EXPECT_EQ(renderer.draws[0].vertices[0].color, UiBuilder::INK);

    // The same component is realigned in place, so the next draw also shows that quads laid out
    // for the old alignment are not kept.
    t->setAlignment(TextAlign::LowerLeft);
    draw();
    ink = inkBounds();
    EXPECT_NEAR(ink.x, 568 - 200, 4);
    EXPECT_NEAR(ink.y + ink.h, 320 + 50, 1);
}

TEST_F(UiDraw, AStillLabelReusesItsMeshAndGlyphTextures) {
    Text* t = UiBuilder::text(canvas, "Score", UiPlace::at({0, 0}, {300, 60}), "Score 100");
    draw();
    int textures = renderer.created;
    // Held as a copy, because the later draws change what the renderer has recorded.
    std::vector<Vertex> first = renderer.draws[0].vertices;
    draw();
    EXPECT_EQ(renderer.created, textures);
    ASSERT_EQ(renderer.draws[0].vertices.size(), first.size());
    EXPECT_EQ(renderer.draws[0].vertices[0].pos, first[0].pos);

    // Moving only remaps the cached quads; new digits render once, fades recolour.
    t->transform().setLocalPosition({10, 0, 0});
    draw();
    EXPECT_NEAR(renderer.draws[0].vertices[0].pos.x, first[0].pos.x + 10, 1e-3);
    t->setText("Score 1001");
    draw();
    EXPECT_EQ(renderer.created, textures);  // all of these glyphs were already in the atlas
    t->setColor({1, 1, 1, 0.25f});
    draw();
    EXPECT_FLOAT_EQ(renderer.draws[0].vertices[0].color.a, 0.25f);
}

TEST_F(UiDraw, MeshModifierRewritesTheMeshInLocalSpace) {
    Image* img = UiBuilder::image(canvas, "Sky", UiPlace::at({0, 0}, {200, 100}));
    std::vector<Vec2> seen;
    img->setMeshModifier([&](std::vector<Vertex>& v, std::vector<int>& idx) {
        for (const Vertex& x : v) seen.push_back(x.pos);
        // Two strips instead of one quad, the upper one shifted right.
        v = {v[0], v[1], v[2], v[3]};
        // Vertices 4 to 7 repeat 0 to 3. Pushing an element of the same vector is allowed even
        // when the push reallocates.
        for (int k = 0; k < 4; ++k) v.push_back(v[k]);
        for (int k = 4; k < 8; ++k) v[k].pos.x += 30;
        // Six indices make two triangles, and the second six are the first six plus 4.
        idx = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    });
    draw();
    // Four positions mean the modifier ran once for this draw and was given a single quad.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (Vec2{-100, 50}));  // top-left, y up, origin at the pivot
    EXPECT_EQ(seen[2], (Vec2{100, -50}));
    ASSERT_EQ(renderer.draws.size(), 1u);
    ASSERT_EQ(renderer.draws[0].vertices.size(), 8u);
    // Local {-100, 50} lands at 568 - 100 = 468 and 320 - 50 = 270, so y flips on the way to the
    // screen. The 30 added to the copied quad gives 498.
    EXPECT_EQ(renderer.draws[0].vertices[0].pos, (Vec2{468, 270}));
    EXPECT_EQ(renderer.draws[0].vertices[4].pos, (Vec2{498, 270}));
}

TEST_F(UiDraw, SlidersShowTheirValueByWidthOrScale) {
    Slider* life =
        UiBuilder::slider(canvas, "Life", UiPlace::at({0, 0}, {400, 20}), Color{1, 0.3f, 0.3f, 1});
    life->setRange(0, 200);
    life->setValue(50);
    DesignRect fill = UiFrame::of(*life->fill()).screenRect();
    EXPECT_NEAR(fill.x, 568 - 200, 1e-3);
    // 50 of 200 is a quarter, and a quarter of 400 px is 100.
    EXPECT_NEAR(fill.w, 100, 1e-3);
    life->setValue(500);
    // A value beyond the range is held at the maximum.
    EXPECT_FLOAT_EQ(life->value(), 200);
    // Not interactive: presses neither move it nor reach through.
    events.pointerDown({568 - 150, 320});
    events.pointerUp({568 - 150, 320});
    // x 418 is 50 px into the 400 px track, which would have set 25 had the slider taken the
    // press.
    EXPECT_FLOAT_EQ(life->value(), 200);

    Image* bar = UiBuilder::image(canvas, "Bar",
                                  {{-200, 100}, {400, 20}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}});
    // From here the value drives the bar's local x scale instead of a width: 150 / 200 = 0.75, so
    // 400 px shows as 300.
    life->setFill(bar->gameObject(), Slider::FillMode::Scale);
    life->setValue(150);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0.75f);
    EXPECT_NEAR(UiFrame::of(*bar->gameObject()).screenRect().w, 300, 1e-3);
}

TEST_F(UiDraw, InteractiveSliderFollowsThePointer) {
    Slider* volume =
        UiBuilder::slider(canvas, "Volume", UiPlace::at({0, 0}, {400, 40}), Color::white(), true);
    std::vector<float> heard;
    volume->addListener([&](float v) { heard.push_back(v); });
    volume->setWholeNumbers(true);
    volume->setRange(0, 10);
    events.pointerDown({568 - 100, 320});  // a quarter along
    events.pointerMove({568 + 200 + 50, 320});
    events.pointerUp({568 + 250, 320});
    // x 468 is 100 px from the left edge at 368, giving 2.5, which rounds to 3. x 818 lies past
    // the right edge at 768 and is held at 10; the release there leaves the value unchanged and so
    // reports nothing.
    EXPECT_EQ(heard, (std::vector<float>{3, 10}));
}

TEST_F(UiDraw, TemplatesBuildControlsByTheirRegisteredNames) {
    // The template names its component types as strings, so they have to be registered before
    // instantiate() runs.
    registerUiComponents(world.components());
    auto tree = nlohmann::json::parse(R"({
        "name": "Menu",
        "components": [{"type": "Canvas", "sortOrder": 3}],
        "children": [{
            "name": "Start", "position": [0, -40, 0],
            "components": [
                {"type": "UiRect", "size": [220, 64], "anchorMin": [0.5, 0.5]},
                {"type": "Image", "color": "#334466"},
                {"type": "Button", "pressedColor": "#808080", "targetGraphic": "Start"}],
            "children": [{
                "name": "Label",
                "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                     "size": [0, 0]},
                    {"type": "Text", "text": "はじめる", "fontSize": 28,
                     "alignment": "MiddleCenter", "color": "#ffffff"}]}]}]})");
    GameObject* menu = world.templates().instantiate(tree, {0, 0, 0}, nullptr, "test");
    ASSERT_NE(menu, nullptr);
    auto* button = menu->findChild("Start")->getComponent<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->label()->text(), "はじめる");
    EXPECT_EQ(button->label()->alignment(), TextAlign::MiddleCenter);
    int clicks = 0;
    button->addListener([&] { ++clicks; });
    // Start sits at y -40, which is 40 px below the centre: 320 + 40 = 360.
    click(Vec2{568, 360});
    EXPECT_EQ(clicks, 1);
    events.pointerDown({568, 360});
    EXPECT_NEAR(button->targetGraphic()->stateTint().r, 128 / 255.0f, 1e-6);
    // The press above has no matching release, so it is cancelled before the draw.
    events.cancel();
    draw();
    EXPECT_EQ(renderer.draws.size(), 2u);  // the button's face and its label
}
