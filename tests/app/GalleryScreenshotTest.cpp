#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

// The gallery in a real window under Xvfb: the picture has the design size, is not blank,
// and every language's line has glyphs in it (a missing glyph draws as blank space).
namespace {

struct Surface {
    SDL_Surface* s = nullptr;
    ~Surface() {
        if (s) SDL_FreeSurface(s);
    }
};

// How many pixels in a design-pixel rectangle are bright (text is near-white on the night).
int brightPixels(SDL_Surface* s, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h && y < s->h; ++y) {
        for (int x = x0; x < x0 + w && x < s->w; ++x) {
            Uint32 px = 0;
            std::memcpy(
                &px, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
            Uint8 r, g, b;
            SDL_GetRGB(px, s->format, &r, &g, &b);
            if (r > 200 && g > 200 && b > 200) ++n;
        }
    }
    return n;
}

}  // namespace

TEST(GalleryScreenshot, ShowsEveryLanguage) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test command runs Xvfb)";
    auto dir = std::filesystem::temp_directory_path() / "brellith-gallery-test";
    std::filesystem::create_directories(dir);
    auto png = dir / "gallery.png";
    std::filesystem::remove(png);
    std::string cmd =
        std::string(
            // The GL driver and D-Bus keep allocations to the end; under a
            // sanitizer build that is not what this test is about.
            "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software ") +
        BRELLITH_BINARY + " --scene Gallery --after 1 --screenshot " + png.string() +
        " --data-dir " + (dir / "data").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    Surface img{IMG_Load(png.string().c_str())};
    ASSERT_NE(img.s, nullptr) << IMG_GetError();
    ASSERT_EQ(img.s->w, 1136);
    ASSERT_EQ(img.s->h, 640);
    SDL_LockSurface(img.s);
    EXPECT_GT(brightPixels(img.s, 0, 0, 1136, 640), 2000);
    // The five language lines start at x 428 and are 56 px apart from y 150 (design, y down).
    for (int i = 0; i < 5; ++i) {
        int top = 150 + i * 56;
        EXPECT_GT(brightPixels(img.s, 428, top, 200, 44), 150) << "language line " << i;
    }
    SDL_UnlockSurface(img.s);
}

// Earlier moments of the same run come out beside the last shot, named by their second.
TEST(GalleryScreenshot, AlsoAtShootsEarlierMoments) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test command runs Xvfb)";
    auto dir = std::filesystem::temp_directory_path() / "brellith-also-at-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto png = dir / "g.png";
    std::string cmd =
        std::string(
            "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software ") +
        BRELLITH_BINARY + " --scene Gallery --after 1 --also-at 0.5 --also-at 0.25 --also-at 3" +
        " --screenshot " + png.string() + " --data-dir " + (dir / "data").string() + " > " +
        (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_TRUE(std::filesystem::exists(dir / "g-0.25.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "g-0.5.png"));
    EXPECT_TRUE(std::filesystem::exists(png));
    EXPECT_FALSE(std::filesystem::exists(dir / "g-3.png"));  // past the last shot: ignored
}
