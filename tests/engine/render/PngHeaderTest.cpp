/*
 * Writes small files and checks that a picture's size is read from a real PNG and refused for
 * text, a cut-off file and a missing one.
 */
#include "engine/render/PngHeader.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/data/TempFolder.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TestPictures.h"

using namespace engine;

TEST(PngHeader, ReadsTheSizeWithoutDecoding) {
    testing_support::TempFolder dir;
    // Unequal sides would show a swap of width and height, and 300 does not fit in one byte, so
    // the byte order counts too.
    ASSERT_TRUE(testing_support::writePng(dir / "odd.png", 300, 7, 0x336699ff));
    auto size = PngHeader::read(dir / "odd.png");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 300);
    EXPECT_EQ(size->height, 7);

    NullRenderer r;
    TexturePtr t = r.loadTexture(dir / "odd.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 300);
    EXPECT_EQ(NullRenderer::label(t.get()), "odd");
}

TEST(PngHeader, RefusesWhatIsNotAPicture) {
    testing_support::TempFolder dir;
    std::ofstream(dir / "text.png") << "not a picture, just some words here";
    // Begins like a PNG but ends after four bytes, before the size.
    std::ofstream(dir / "short.png") << "\x89PNG";
    EXPECT_FALSE(PngHeader::read(dir / "text.png"));
    EXPECT_FALSE(PngHeader::read(dir / "short.png"));
    EXPECT_FALSE(PngHeader::read(dir / "missing.png"));
}
