/*
 * Checks the steps from font to drawable text: which characters a font lacks, how glyphs are kept
 * on texture pages, and how a layout becomes coloured geometry. The library hands out fonts and
 * their glyph caches; a mesh is built from a layout and a cache, and each batch names the page
 * whose texture it needs. A test renderer stands in for the screen and counts the textures
 * created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TextFixture.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextCoverage.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/UiTestRenderer.h"

using namespace engine;

namespace {

class TextFont : public texttest::TextTest {};

}  // namespace

TEST_F(TextFont, CoverageListsEachMissingCharacterOnce) {
    Font& f = font();
    EXPECT_TRUE(coverage(f, "夜の道 night 밤길 <color=#ff0000>小姐</color>\n").empty());
    // Not in any of the game's texts, so not in the subset.
    std::vector<char32_t> missing = coverage(f, "鬱a鬱\U0001F600");
    // The first character occurs twice but is listed once, the covered "a" is left out, and the
    // order is that of first appearance.
    EXPECT_EQ(missing, (std::vector<char32_t>{U'鬱', U'\U0001F600'}));
}

TEST_F(TextFont, BothSubsetsOpenAndMissingFontsAreNull) {
    EXPECT_TRUE(coverage(font(24, FontLibrary::CHINESE_FONT), "無盡的夜晚降臨了。").empty());
    EXPECT_EQ(fonts.font("font/NoSuchFont", 20), nullptr);
    EXPECT_EQ(fonts.font("font/NoSuchFont", 20), nullptr);  // asked again: still no crash
    // The same path and size give the same font object; another size gives another.
    EXPECT_EQ(&font(20), &font(20));
    EXPECT_NE(&font(20), &font(21));
}

TEST_F(TextFont, GlyphsRenderOnceAndPagesUploadOnlyAfterChanges) {
    Font& f = font();
    GlyphCache& cache = *fonts.glyphs(&f);
    uitest::UiTestRenderer r;
    // Goes through layout, mesh and page lookup as real drawing would, since a page is uploaded
    // when its texture is asked for.
    auto draw = [&](const char* text) {
        auto layout = TextLayout::layout(f, TextMarkup::parse(text), {});
        for (const auto& b : TextMesh::build(layout, cache, Color::white())) {
            cache.texture(b.page, r);
        }
    };
    draw("夜の道");
    int afterFirst = r.created;
    EXPECT_EQ(afterFirst, 1);
    draw("夜の道");
    draw("道の夜");
    // The same three characters, in the same or another order, are already on the uploaded page,
    // so no texture is created.
    EXPECT_EQ(r.created, afterFirst);
    draw("傘");
    // A character not met before changes the page, which costs one more texture.
    EXPECT_EQ(r.created, afterFirst + 1);
    // A space has no pixels and so no page, but its width still moves the text along.
    EXPECT_EQ(cache.glyph(U' ').page, -1);
    EXPECT_GT(cache.glyph(U' ').width, 0);
}

TEST_F(TextFont, GlyphPixelsAreWhiteWithCoverage) {
    Font& f = font(32);
    GlyphCache& cache = *fonts.glyphs(&f);
    uitest::UiTestRenderer r;
    const GlyphCache::Entry& e = cache.glyph(U'傘');
    ASSERT_GE(e.page, 0);
    auto* tex = static_cast<const uitest::UiTestRenderer::Texture*>(cache.texture(e.page, r));
    ASSERT_NE(tex, nullptr);
    const auto* bytes = reinterpret_cast<const uint8_t*>(tex->pixels.data());
    int inked = 0;
    for (size_t i = 0; i < tex->pixels.size(); ++i) {
        const uint8_t* px = bytes + i * 4;
        // The bitwise and is 255 only if red, green and blue are all 255; the glyph's shape is in
        // the alpha.
        EXPECT_EQ(px[0] & px[1] & px[2], 255) << i;
        if (px[3] > 0) ++inked;
        // Stops at the first bad pixel, so a wrong page does not print a message for each one.
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(inked, 50);
}

TEST_F(TextFont, MeshTintsUnmarkedGlyphsAndKeepsMarkColoursUnderFades) {
    Font& f = font();
    auto layout = TextLayout::layout(f, TextMarkup::parse("a<color=#00ff00>b</color>"), {});
    auto batches = TextMesh::build(layout, *fonts.glyphs(&f), Color{1, 0, 0, 0.5f});
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].vertices.size(), 8u);
    EXPECT_EQ(batches[0].vertices[0].color, (Color{1, 0, 0, 0.5f}));
    // Each glyph has four vertices, so vertex 4 opens the "b". Its mark replaces the red tint, but
    // the alpha of 0.5 still applies, so marked text fades with the rest.
    EXPECT_EQ(batches[0].vertices[4].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(batches[0].indices.size(), 12u);
}
