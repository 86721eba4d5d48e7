/*
 * Checks the rectangle, in design pixels, that encloses the visible pictures of an object and its
 * children as a camera shows them. Each test builds sprites in a render world and asks for the
 * bounds directly, without running a frame. Pictures that would not show must not widen the
 * result, and when none is left there is no rectangle.
 */
#include "engine/render/SpriteBounds.h"

#include <gtest/gtest.h>

#include "engine/render/RenderWorld.h"

using namespace engine;
using testing_support::RenderWorld;

namespace {

void expectRect(std::optional<DesignRect> r, DesignRect want) {
    // A failed assertion leaves this helper, so an empty result is not read below.
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->x, want.x, 1e-3f);
    EXPECT_NEAR(r->y, want.y, 1e-3f);
    EXPECT_NEAR(r->w, want.w, 1e-3f);
    EXPECT_NEAR(r->h, want.h, 1e-3f);
}

}  // namespace

// 256 x 128 picture pixels at 128 per unit = 2 x 1 world units = 128 x 64 design pixels.
TEST(SpriteBounds, SpansEveryVisiblePictureOfTheTree) {
    RenderWorld w;
    w.picture("wide", 256, 128);
    w.picture("small", 128, 128);
    auto* body = w.sprite("body", "wide");
    auto* eye = w.sprite("eye", "small");
    // With false the child keeps its local values and takes its place from the parent.
    eye->transform().setParent(&body->transform(), false);
    eye->transform().setLocalPosition({2, 1, 0});  // 64 x 64 centred 128 right, 64 up
    auto* flash = w.sprite("flash", "wide");
    flash->transform().setParent(&body->transform(), false);
    flash->transform().setLocalScale({10, 10, 1});
    flash->setColor({1, 1, 1, 0});  // a flash at rest shows nothing
    auto* bar = w.sprite("bar", "wide");
    bar->transform().setParent(&body->transform(), false);
    bar->transform().setLocalPosition({0, 5, 0});
    bar->gameObject()->setActive(false);

    // The body covers x 504 to 632 and y 288 to 352, the eye x 664 to 728 and y 224 to 288;
    // together that is 224 x 128 from (504, 224). The flash alone would be 1280 px wide.
    expectRect(SpriteBounds::of(*body->gameObject(), *w.camera), {504, 224, 224, 128});
}

TEST(SpriteBounds, FollowsScaleRotationAndTheCamera) {
    RenderWorld w;
    w.picture("wide", 256, 128);
    auto* s = w.sprite("s", "wide");
    s->transform().setLocalScale({2, 2, 1});
    s->transform().setLocalRotation(90);
    // Doubled, the picture is 256 x 128 px; the quarter turn makes it 128 x 256 around (568, 320).
    expectRect(SpriteBounds::of(*s->gameObject(), *w.camera), {504, 192, 128, 256});
    w.camera->transform().setLocalPosition({1, 0, -10});
    // The camera moves one unit right, so the picture moves 64 px left.
    expectRect(SpriteBounds::of(*s->gameObject(), *w.camera), {440, 192, 128, 256});
}

TEST(SpriteBounds, NothingWhenNoPictureShows) {
    RenderWorld w;
    auto* missing = w.sprite("missing", "not/there");
    EXPECT_FALSE(SpriteBounds::of(*missing->gameObject(), *w.camera));
    w.picture("p", 128, 128);
    auto* hidden = w.sprite("hidden", "p");
    hidden->gameObject()->setActive(false);
    EXPECT_FALSE(SpriteBounds::of(*hidden->gameObject(), *w.camera));
    auto* off = w.sprite("off", "p");
    off->setEnabled(false);
    EXPECT_FALSE(SpriteBounds::of(*off->gameObject(), *w.camera));
}
