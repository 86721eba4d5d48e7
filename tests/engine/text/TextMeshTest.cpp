#include "engine/text/TextMesh.h"

#include "TextFixture.h"
#include "engine/text/GlyphCache.h"

namespace {

using texttest::TextTest;

// A fade repaints the mesh in place: the result must be the mesh a fresh build would give,
// colour marks keeping their own colour under the new alpha.
TEST_F(TextTest, RecolouringGivesTheMeshABuildWouldGive) {
    engine::Font& f = font(24);
    engine::GlyphCache glyphs(f);
    auto layout = engine::TextLayout::layout(
        f, engine::TextMarkup::parse("The <color=#ffcc00>Sun</color> 太陽 and\nthe night"),
        {300, 200});
    const engine::Color first{1, 1, 1, 0.2f}, second{0.5f, 0.6f, 0.7f, 0.9f};
    auto mesh = engine::TextMesh::build(layout, glyphs, first);
    engine::TextMesh::recolor(mesh, layout, glyphs, second);
    auto fresh = engine::TextMesh::build(layout, glyphs, second);
    ASSERT_EQ(mesh.size(), fresh.size());
    for (size_t b = 0; b < mesh.size(); ++b) {
        ASSERT_EQ(mesh[b].vertices.size(), fresh[b].vertices.size());
        for (size_t v = 0; v < mesh[b].vertices.size(); ++v) {
            EXPECT_EQ(mesh[b].vertices[v].color, fresh[b].vertices[v].color) << b << "/" << v;
        }
    }
}

}  // namespace
