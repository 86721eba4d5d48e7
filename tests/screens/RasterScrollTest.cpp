/*
 * Feeds a known quad through RasterScroll and checks the grid it spans, the triangles it cuts from
 * that grid and the sine shift of each row. The fixture puts the effect on an image object in an
 * engine of its own and fixes the time, so each expected position can be worked out by hand.
 * GetRasterizedVertices has to run before gridVertices or outputVertices is read, since both hold
 * the result of the last call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "screens/RasterScroll.h"

namespace {

// The quad of a 200 x 100 image centred on its pivot, as the UI builds it.
std::vector<engine::Vertex> quad() {
    // Positions count y upwards while v runs downwards, so the top edge at y = 50 carries v = 0.
    const engine::Color w = engine::Color::white();
    return {{{-100, 50}, w, {0, 0}}, {{100, 50}, w, {1, 0}},  {{100, -50}, w, {1, 1}},
            {{-100, 50}, w, {0, 0}}, {{100, -50}, w, {1, 1}}, {{-100, -50}, w, {0, 1}}};
}

class RasterScrollGrid : public ::testing::Test {
  protected:
    engine::Engine engine;
    RasterScroll* effect = nullptr;
    void SetUp() override {
        engine.components().add<engine::Image>("Image");
        engine::GameObject* o = engine.createObject("Picture");
        o->addComponent<engine::Image>();
        effect = o->addComponent<RasterScroll>();
        // A fixed time fixes the phase of the wave: 0.5 * 8 = 4 radians at row 0.
        effect->setTime(0.5);
    }
};

}  // namespace

// The grid has (divX + 1) * (divY + 1) points and each cell gives two triangles: 3 x 4 makes 4 * 5
// = 20 points and 3 * 4 * 6 = 72 vertices. With divY at 0 one line of points is left and nothing
// to draw.
TEST_F(RasterScrollGrid, GridAndOutputSizesFollowTheDivisions) {
    struct Case {
        int divX, divY;
        size_t grid, out;
    } cases[] = {{1, 32, 66, 192}, {1, 0, 2, 0}, {3, 4, 20, 72}, {2, 1, 6, 12}};
    for (const Case& c : cases) {
        effect->divX = c.divX;
        effect->divY = c.divY;
        effect->GetRasterizedVertices(quad());
        EXPECT_EQ(effect->gridVertices().size(), c.grid) << c.divX << "x" << c.divY;
        EXPECT_EQ(effect->outputVertices().size(), c.out) << c.divX << "x" << c.divY;
    }
}

TEST_F(RasterScrollGrid, NoRangeDrawsTheQuadUndistortedOverTheWholeTexture) {
    effect->range = 0;
    const auto& out = effect->GetRasterizedVertices(quad());
    ASSERT_EQ(out.size(), 192u);
    float minU = 1, maxU = 0, minV = 1, maxV = 0;
    for (const engine::Vertex& v : out) {
        EXPECT_TRUE(v.pos.x == -100 || v.pos.x == 100);
        EXPECT_GE(v.pos.y, -50);
        EXPECT_LE(v.pos.y, 50);
        minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
        minV = std::min(minV, v.uv.y), maxV = std::max(maxV, v.uv.y);
    }
    EXPECT_FLOAT_EQ(minU, 0);
    EXPECT_FLOAT_EQ(maxU, 1);
    EXPECT_FLOAT_EQ(minV, 0);
    EXPECT_FLOAT_EQ(maxV, 1);
    // The first triangle: P(0,0), P(1,0), P(1,1), bottom row first, texture's bottom at v = 1.
    EXPECT_FLOAT_EQ(out[0].pos.y, -50);
    EXPECT_FLOAT_EQ(out[0].uv.y, 1);
    // The second vertex is one row up, at -50 + 3.125 = -46.875, so the first index of P counts
    // rows.
    EXPECT_FLOAT_EQ(out[1].pos.y, -50 + 100.0f / 32);
    EXPECT_FLOAT_EQ(out[2].pos.x, 100);
}

TEST_F(RasterScrollGrid, EachRowShiftsByItsSine) {
    // The comma runs the effect first, so the grid is filled before it is read. Each row holds its
    // left point, then its right one, and both move by the same amount: row 0 shifts by sin(4) *
    // 124, about -93.8.
    const auto& grid = (effect->GetRasterizedVertices(quad()), effect->gridVertices());
    for (int row : {0, 5, 32}) {
        const float s = static_cast<float>(std::sin(0.5 * 8 + 0.24 * row));
        EXPECT_NEAR(grid[row * 2].pos.x, -100 + s * 124, 1e-3) << row;
        EXPECT_NEAR(grid[row * 2 + 1].pos.x, 100 + s * 124, 1e-3) << row;
    }
}

// Equal data pointers show that later calls of the same size reuse the buffers instead of
// allocating again.
TEST_F(RasterScrollGrid, ListsKeepTheirStorageFromFrameToFrame) {
    effect->GetRasterizedVertices(quad());
    const engine::Vertex* grid = effect->gridVertices().data();
    const engine::Vertex* out = effect->outputVertices().data();
    for (int i = 0; i < 5; ++i) {
        effect->setTime(i * 0.1);
        effect->GetRasterizedVertices(quad());
    }
    EXPECT_EQ(effect->gridVertices().data(), grid);
    EXPECT_EQ(effect->outputVertices().data(), out);
}

TEST_F(RasterScrollGrid, TheMeshHookReplacesTheImageTriangles) {
    std::vector<engine::Vertex> v = quad();
    // Four shared corners with six indices describe the same two triangles as quad(); the last
    // corner is taken from its bottom left.
    v.resize(4);
    std::vector<int> idx = {0, 1, 2, 0, 2, 3};
    v[3] = quad()[5];
    effect->ModifyMesh(v, idx);
    EXPECT_EQ(v.size(), 192u);
    ASSERT_EQ(idx.size(), 192u);
    // The new vertices are unshared, so the indices simply count from 0 to 191.
    EXPECT_EQ(idx[191], 191);
}
