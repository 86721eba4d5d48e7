#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/RenderWorld.h"

using namespace engine;
using testing_support::RenderWorld;

namespace {

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

}  // namespace

// 256 x 128 picture pixels at 128 per unit = 2 x 1 world units = 128 x 64 design pixels.
TEST(SpriteRenderer, PlacesThePictureAroundItsPivot) {
    RenderWorld w;
    w.picture("Textures/wide", 256, 128);
    auto* s = w.sprite("s", "Textures/wide");
    s->transform().setLocalPosition({1, 0, 0});
    w.frame();
    ASSERT_EQ(w.renderer.draws().size(), 1u);
    const auto& v = w.renderer.draws()[0].vertices;
    expectNear(v[0].pos, {568, 288});  // top-left
    expectNear(v[2].pos, {696, 352});  // bottom-right
    EXPECT_EQ(v[0].uv, (Vec2{0, 0}));
    EXPECT_EQ(v[2].uv, (Vec2{1, 1}));

    s->setPivot({0, 0});  // bottom-left on the position
    s->setPixelsPerUnit(256);
    w.frame();
    const auto& p = w.renderer.draws()[0].vertices;
    expectNear(p[0].pos, {632, 288});
    expectNear(p[2].pos, {696, 320});
}

TEST(SpriteRenderer, NegativeScaleMirrorsThroughTheParentChain) {
    RenderWorld w;
    w.picture("p", 128, 128);
    auto* parent = w.engine.createObject("parent");
    parent->transform().setLocalScale({-1, 1, 1});
    parent->transform().setLocalPosition({2, 0, 0});
    auto* s = w.sprite("s", "p");
    s->transform().setParent(&parent->transform(), false);
    s->setPivot({0, 0.5f});  // picture extends to the right of its origin
    w.frame();
    const auto& v = w.renderer.draws()[0].vertices;
    // Mirrored: the picture's left edge (uv x 0) is now on the right, at x = 2 world.
    EXPECT_EQ(v[0].uv, (Vec2{0, 0}));
    expectNear(v[0].pos, {568 + 128, 288});
    expectNear(v[1].pos, {568 + 64, 288});  // uv x 1 to the left
}

TEST(SpriteRenderer, RotatesWithTheTransform) {
    RenderWorld w;
    w.picture("p", 256, 128);
    auto* s = w.sprite("s", "p");
    s->transform().setLocalRotation(90);  // counter-clockwise: the long side stands up
    w.frame();
    const auto& v = w.renderer.draws()[0].vertices;
    // Top-left corner (-1, 0.5) turns to (-0.5, -1): 32 px left, 64 px down.
    expectNear(v[0].pos, {536, 384});
}

TEST(SpriteRenderer, TintAndSpriteChangeAtRunTime) {
    RenderWorld w;
    w.picture("a", 128, 128);
    w.picture("b", 64, 32);
    auto* s = w.sprite("s", "a");
    s->setColor({1, 0.5f, 0, 0.25f});
    s->setBlend(BlendMode::Additive);
    w.frame();
    EXPECT_EQ(w.renderer.draws()[0].vertices[3].color, (Color{1, 0.5f, 0, 0.25f}));
    EXPECT_EQ(w.renderer.draws()[0].blend, BlendMode::Additive);
    s->setSprite("b");
    w.frame();
    EXPECT_EQ(NullRenderer::label(w.renderer.draws()[0].texture), "b");
    EXPECT_EQ(s->worldSize(), (Vec2{0.5f, 0.25f}));
    EXPECT_EQ(w.renderer.texturesLoaded(), 2);
}
