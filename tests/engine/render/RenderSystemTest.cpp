/*
 * Drives whole engine frames and reads back what the null renderer recorded, to pin what is drawn
 * and in which order. Sprites are sorted by layer, then order, then creation; overlays come after
 * them and the scene fade last. Draws are those of the latest drawn frame, so a test may run
 * several frames and still count one frame's pictures. Other tests cover the choice of camera, fit
 * width and holding a picture still.
 */
#include "engine/render/RenderSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/LogCapture.h"
#include "engine/render/RenderWorld.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::RenderWorld;

namespace {

// Picture names in drawing order, with "-" for a draw without a texture; tests give sprites
// different pictures to tell them apart.
std::vector<std::string> drawnLabels(const NullRenderer& r) {
    std::vector<std::string> out;
    for (const auto& d : r.draws()) out.push_back(d.texture ? NullRenderer::label(d.texture) : "-");
    return out;
}

}  // namespace

TEST(RenderSystem, SortsByLayerThenOrderThenCreation) {
    RenderWorld w;
    for (const char* p : {"a", "b", "c", "d", "e", "f"}) w.picture(p, 8, 8);
    w.sprite("front", "a", "Front", -5);
    w.sprite("girl-high", "b", "Girl", 3);
    w.sprite("girl-low", "c", "Girl", -1);
    w.sprite("bg", "d", "Background", 100);
    w.sprite("girl-high-later", "e", "Girl", 3);
    w.sprite("enemy", "f", "Enemy", 0);
    w.frame();
    // The layer outweighs the order: "d" at order 100 in Background is drawn first and "a" at -5
    // in Front last. Within Girl, "c" at -1 comes before "b" and "e", which share 3 and keep their
    // creation order.
    EXPECT_EQ(drawnLabels(w.renderer), (std::vector<std::string>{"d", "f", "c", "b", "e", "a"}));
}

TEST(RenderSystem, TheGivenLayerListDecidesAndAnUnknownLayerDrawsInDefault) {
    RenderWorld w;
    w.system.setSortingLayers({"Sky", "Default", "Ground"});
    for (const char* p : {"a", "b", "c", "d"}) w.picture(p, 8, 8);
    w.sprite("ground", "a", "Ground");
    w.sprite("stray", "b", "Front", 1);  // not in this list: "Default", logged once
    w.sprite("plain", "c", "Default", 0);
    w.sprite("sky", "d", "Sky");
    LogCapture log;
    w.frame();
    w.frame();
    // In Default the stray sprite keeps its own order 1, so "b" follows "c" at 0.
    EXPECT_EQ(drawnLabels(w.renderer), (std::vector<std::string>{"d", "c", "b", "a"}));
    EXPECT_EQ(log.count("unknown sorting layer \"Front\""), 1);
    // A new list takes effect on the next frame.
    w.system.setSortingLayers({"Ground", "Front", "Default", "Sky"});
    w.frame();
    // Front is now listed, so "b" leaves Default and is drawn in its own layer, before "c".
    EXPECT_EQ(drawnLabels(w.renderer), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(RenderSystem, ABareSystemHasOnlyTheDefaultLayer) {
    SortingLayers layers;
    EXPECT_EQ(layers.names(), (std::vector<std::string>{"Default"}));
    // An empty list must still leave an index to fall back on.
    layers.assign({});
    EXPECT_EQ(layers.defaultIndex(), 0);
    layers.assign({"Back", "Front"});
    EXPECT_EQ(layers.indexOf("Front"), 1);
    EXPECT_EQ(layers.indexOf("Default"), -1);
    EXPECT_EQ(layers.defaultIndex(), 0);  // no "Default": the back-most layer
}

TEST(RenderSystem, SkipsInactiveDisabledAndMissingPictures) {
    RenderWorld w;
    testing_support::LogCapture log;
    w.picture("a", 8, 8);
    w.sprite("shown", "a");
    w.sprite("hidden", "a")->gameObject()->setActive(false);
    w.sprite("disabled", "a")->setEnabled(false);
    w.sprite("clear", "a")->setColor({1, 1, 1, 0});
    w.sprite("missing", "nowhere");
    auto* parent = w.engine.createObject("parent");
    w.sprite("child", "a")->transform().setParent(&parent->transform());
    // The child is active itself but goes dark with its parent.
    parent->setActive(false);
    w.frame();
    w.frame();
    // One draw after two frames: the count covers the latest frame, and of the six sprites just
    // "shown" is left.
    EXPECT_EQ(w.renderer.drawCount(), 1);
    EXPECT_EQ(log.count("nowhere"), 1);  // logged once, not every frame
}

TEST(RenderSystem, WithoutCameraOnlyOverlaysAndFadeDraw) {
    RenderWorld w;
    w.picture("a", 8, 8);
    w.sprite("s", "a");
    w.camera->gameObject()->setActive(false);
    std::vector<int> passes;
    w.system.addOverlay([&](Renderer&) { passes.push_back(1); });
    int second = w.system.addOverlay([&](Renderer&) { passes.push_back(2); });
    w.frame();
    w.system.removeOverlay(second);
    w.frame();
    EXPECT_EQ(w.renderer.drawCount(), 0);
    // Overlays run in the order they were added; the first frame gives 1 and 2, the second just 1,
    // as the other was removed by its id.
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 1}));
}

TEST(RenderSystem, FirstActiveCameraDrawsAndClears) {
    RenderWorld w;
    w.camera->setBackground({0.2f, 0.3f, 0.4f, 1});
    w.camera->gameObject()->setActive(false);
    auto* second = w.engine.createObject("second")->addComponent<Camera>();
    second->setBackground({1, 0, 0, 1});
    w.frame();
    EXPECT_EQ(w.renderer.clearColor(), (Color{1, 0, 0, 1}));
    // The older camera is passed over because its object is inactive, so the later one's
    // background is used.
    EXPECT_EQ(RenderSystem::mainCamera(w.engine), second);
}

TEST(RenderSystem, FadeCoversEverythingAfterTheOverlay) {
    RenderWorld w;
    w.picture("a", 8, 8);
    w.sprite("s", "a", "Front", 1000);
    // A triangle has three vertices where a sprite has four, which tells the overlay's draw from
    // the others below.
    w.system.setOverlay([](Renderer& r) {
        Vertex v[3] = {{{0, 0}, Color::white(), {0, 0}},
                       {{10, 0}, Color::white(), {0, 0}},
                       {{0, 10}, Color::white(), {0, 0}}};
        int idx[3] = {0, 1, 2};
        r.drawGeometry(nullptr, v, 3, idx, 3, BlendMode::Alpha);
    });
    w.engine.scenes().add("Next", [](Engine&) { return true; });
    w.engine.loadScene("Next", 1.0f);
    for (int i = 0; i < 30; ++i) w.frame();  // half way into the fade out
    const auto& draws = w.renderer.draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(NullRenderer::label(draws[0].texture), "a");
    EXPECT_EQ(draws[1].vertices.size(), 3u);  // the overlay
    const auto& fade = draws[2];
    EXPECT_EQ(fade.texture, nullptr);
    // 30 frames are 0.5 s of a 1 s fade; the tolerance of 0.02 leaves room for one frame, 1/60 =
    // 0.017.
    EXPECT_NEAR(fade.vertices[0].color.a, 0.5f, 0.02f);
    EXPECT_EQ(fade.vertices[0].color.r, 0.0f);
    EXPECT_EQ(fade.vertices[0].pos, (Vec2{0, 0}));
    // Corners 0 and 2 lie opposite each other, so the black quad spans the whole design area.
    EXPECT_EQ(fade.vertices[2].pos, (Vec2{1136, 640}));
}

TEST(RenderSystem, FitWidthFillsTheBarsOfANarrowWindow) {
    RenderWorld w;
    w.renderer.setOutputSize(1024, 768);
    w.camera->setFitWidth(true);
    w.camera->setBackground({0, 0, 1, 1});
    w.frame();
    // There is no sprite in this world, so the single draw is the background, drawn as geometry
    // and clipped to the taller area with its bars.
    ASSERT_EQ(w.renderer.draws().size(), 1u);
    const auto& bg = w.renderer.draws()[0];
    EXPECT_NEAR(bg.clip.y, -106, 1e-3f);
    EXPECT_NEAR(bg.clip.h, 852, 1e-3f);
    EXPECT_EQ(bg.clip.w, 1136);
    EXPECT_EQ(bg.vertices[0].color, (Color{0, 0, 1, 1}));
}

// A held picture is shown again for its frames while the world goes on, then drawing resumes.
TEST(RenderSystem, AHeldPictureStaysForItsFramesThenDrawingResumes) {
    RenderWorld w;
    w.picture("a", 8, 8);
    w.picture("b", 8, 8);
    w.sprite("first", "a");
    w.system.holdPicture(2);
    w.frame();  // drawn, then held
    EXPECT_TRUE(w.system.holding());
    w.sprite("later", "b");
    w.frame();
    w.frame();
    // Both held frames leave the recorded draws as they were, although the second sprite already
    // exists.
    EXPECT_EQ(drawnLabels(w.renderer), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(w.system.holding());
    w.frame();
    EXPECT_EQ(drawnLabels(w.renderer), (std::vector<std::string>{"a", "b"}));
}
