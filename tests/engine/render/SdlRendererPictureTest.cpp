/*
 * Renders a small scene through the real SDL renderer, saves a screenshot and compares four of its
 * pixels with worked colours. The path runs from written PNG files through the texture cache and
 * the render system to the capture, which is loaded again from disk. The scene holds an opaque
 * sprite, a half-transparent one and an additive mesh, placed apart so that each sample shows one
 * of them over the grey background.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/TestScreen.h"
#include "engine/data/TempFolder.h"
#include "engine/platform/SdlApp.h"
#include "engine/platform/WindowTests.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestPictures.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

// Rows are found by the pitch, as a row may be longer than its pixels. Just the pixel's own bytes
// are copied, three in a 24-bit picture, and SDL reads the channels by the surface's format.
Rgb pixel(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&p, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Rgb c{};
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    c = {r, g, b};
    return c;
}

void expectColour(SDL_Surface* s, int x, int y, Rgb want) {
    Rgb got = pixel(s, x, y);
    SCOPED_TRACE(testing::Message()
                 << "at " << x << "," << y << " got " << got.r << "," << got.g << "," << got.b);
    // A tolerance of 4 steps out of 255 takes up rounding in the blending.
    EXPECT_NEAR(got.r, want.r, 4);
    EXPECT_NEAR(got.g, want.g, 4);
    EXPECT_NEAR(got.b, want.b, 4);
}

}  // namespace

// Software rendering for a picture that does not depend on the GPU driver.
TEST(SdlRendererPicture, DrawsSpritesAndAdditiveLightIntoTheCapture) {
    SKIP_WITHOUT_DISPLAY();
    // SDL reads this hint when a renderer is created, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    testing_support::TempFolder dir;
    testing_support::writePng(dir / "Textures/red.png", 128, 128, 0xc00000ff);
    testing_support::writePng(dir / "Textures/half.png", 256, 128, 0x0000ff80);
    SdlApp::Options window;
    window.design = TEST_DESIGN;
    auto app = SdlApp::open(window);
    ASSERT_TRUE(app);
    auto renderer = app->createRenderer();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->driverName(), "software");
    TextureCache textures(*renderer, TextureCache::folder(dir.path()));
    RenderSystem system(*renderer, textures);
    system.setSortingLayers(testSortingLayers());
    Engine engine;
    engine.setDesignSize(TEST_DESIGN);
    system.install(engine);

    auto* cam = engine.createObject("cam")->addComponent<Camera>();
    cam->setBackground({0.2f, 0.2f, 0.2f, 1});
    auto* red = engine.createObject("red")->addComponent<SpriteRenderer>();
    red->setSprite("Textures/red");
    red->transform().setLocalPosition({-4, 0, 0});  // 64 px square around (312, 320)
    auto* half = engine.createObject("half")->addComponent<SpriteRenderer>();
    half->setSprite("Textures/half");  // half-transparent blue over the middle
    half->setSortingLayer("Front");
    auto* light = engine.createObject("light")->addComponent<MeshRenderer>();
    light->setBlend(BlendMode::Additive);
    light->setSortingLayer("Light");
    light->setColor({0, 0.5f, 0, 1});
    // A square of 2 x 2 units around (4, 0): at 64 px per unit it covers x 760 to 888 and y 256 to
    // 384, with its middle at (824, 320).
    light->setMesh({{{3, 1}, {0, 0}}, {{5, 1}, {1, 0}}, {{5, -1}, {1, 1}}, {{3, -1}, {0, 1}}},
                   {0, 1, 2, 0, 2, 3});

    auto png = dir / "shot.png";
    ASSERT_EQ(app->screenshotAfter(engine, 0.05f, png), 0);
    SDL_Surface* shot = IMG_Load(png.string().c_str());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1136);
    EXPECT_EQ(shot->h, 640);
    expectColour(shot, 5, 5, {51, 51, 51});       // background
    expectColour(shot, 312, 320, {192, 0, 0});    // the red sprite
    // Alpha 0x80 is 0.502, so blue becomes 255 * 0.502 + 51 * 0.498 = 153 and the other channels
    // 51 * 0.498 = 25.
    expectColour(shot, 568, 320, {26, 26, 153});  // blue at half alpha over grey
    // Half of 255 is added to the grey: 51 + 127.5 = 178.5, while red and blue stay at 51.
    expectColour(shot, 824, 320, {51, 178, 51});  // green light added to grey
    SDL_FreeSurface(shot);
}
