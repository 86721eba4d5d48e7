/*
 * Replaces an image's mesh with a waving grid. awake installs ModifyMesh as the image's mesh hook;
 * it flattens the indexed triangles, has GetRasterizedVertices build the grid over their bounding
 * box, and writes the result back. The colour comes from the image through update, not from the
 * incoming vertices.
 */
#include "screens/RasterScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/ui/Image.h"

void RasterScroll::readFields(const engine::FieldReader& r) {
    r.read("divX", divX);
    r.read("divY", divY);
    r.read("range", range);
    r.read("frequency", frequency);
    r.read("speed", speed);
}

engine::Image* RasterScroll::Img() {
    // The flag remembers a failed lookup too, so an object without an image is searched only once.
    if (!imgLooked) {
        img = gameObject()->getComponent<engine::Image>();
        imgLooked = true;
    }
    return img;
}

void RasterScroll::awake() {
    engine::Image* image = Img();
    if (!image) return;
    color = image->drawColor();
    image->setMeshModifier(
        [this](std::vector<engine::Vertex>& v, std::vector<int>& i) { ModifyMesh(v, i); });
}

void RasterScroll::onDestroy() {
    // The hook captures this, so it must be removed before the component goes.
    if (engine::Image* image = Img()) image->setMeshModifier({});
}

// The UI draws every frame, so the mesh is rebuilt each frame; only the colour (which fades
// drive) has to follow.
void RasterScroll::update() {
    if (engine::Image* image = Img()) color = image->drawColor();
}

void RasterScroll::ModifyMesh(std::vector<engine::Vertex>& vertices, std::vector<int>& indices) {
    // Leaves the mesh as it came, so a disabled effect shows the plain image.
    if (!isActiveAndEnabled()) return;
    verts.clear();
    verts.reserve(indices.size());
    for (int i : indices) {
        if (i >= 0 && i < static_cast<int>(vertices.size())) verts.push_back(vertices[i]);
    }
    const std::vector<engine::Vertex>& out = GetRasterizedVertices(verts);
    vertices.assign(out.begin(), out.end());
    indices.resize(out.size());
    // Vertices are no longer shared between triangles, so the indices simply count up.
    for (size_t i = 0; i < out.size(); ++i) indices[i] = static_cast<int>(i);
}

const std::vector<engine::Vertex>& RasterScroll::GetRasterizedVertices(
    const std::vector<engine::Vertex>& input) {
    calcVerts.clear();
    newVerts.clear();
    // Fewer than three vertices make no triangle. The empty result also empties the image's mesh.
    if (input.size() < 3 || divX < 1 || divY < 0) return newVerts;
    // The engine's quad starts at its top-left corner, so the corners are taken by place.
    leftBottom = rightTop = input[0];
    for (const engine::Vertex& v : input) {
        leftBottom.pos = {std::min(leftBottom.pos.x, v.pos.x), std::min(leftBottom.pos.y, v.pos.y)};
        rightTop.pos = {std::max(rightTop.pos.x, v.pos.x), std::max(rightTop.pos.y, v.pos.y)};
    }
    // Cells need one more point than their number: the default 1 x 32 grid has 2 x 33 = 66 points
    // and 1 x 32 x 6 = 192 output vertices.
    const size_t columns = static_cast<size_t>(divX) + 1;
    calcVerts.reserve(columns * (static_cast<size_t>(divY) + 1));
    for (int y = 0; y <= divY; ++y) {
        for (int x = 0; x <= divX; ++x) calcVerts.push_back(GetDividedVertex(x, y));
    }
    newVerts.reserve(static_cast<size_t>(divX) * static_cast<size_t>(divY) * 6);
    auto at = [&](int row, int column) { return calcVerts[column + row * columns]; };
    for (int i = 0; i < divY; ++i) {
        for (int j = 0; j < divX; ++j) {
            // Two triangles for each cell, sharing the diagonal from (i, j) to (i + 1, j + 1).
            const std::pair<int, int> order[6] = {{i, j},         {i + 1, j}, {i + 1, j + 1},
                                                  {i + 1, j + 1}, {i, j + 1}, {i, j}};
            for (auto [r, c] : order) newVerts.push_back(at(r, c));
        }
    }
    return newVerts;
}

engine::Vertex RasterScroll::GetDividedVertex(int indexX, int indexY) const {
    const float fx = divX > 0 ? static_cast<float>(indexX) / static_cast<float>(divX) : 0.0f;
    const float fy = divY > 0 ? static_cast<float>(indexY) / static_cast<float>(divY) : 0.0f;
    // The phase depends on the row but not the column, so a row moves as one piece. At frequency
    // 0.24, 32 rows span 7.68 radians, a little over one full wave.
    const double phase = now() * speed + static_cast<double>(frequency) * indexY;
    const float s = static_cast<float>(std::sin(phase));
    engine::Vertex v;
    v.pos.x = leftBottom.pos.x + (rightTop.pos.x - leftBottom.pos.x) * fx + s * range;
    v.pos.y = leftBottom.pos.y + (rightTop.pos.y - leftBottom.pos.y) * fy;
    // Texture rows run top-down here, grid rows bottom-up: the whole texture spans the quad.
    v.uv = {fx, 1.0f - fy};
    v.color = color;
    return v;
}

double RasterScroll::now() const {
    // Any negative value means no fixed time is set; zero is a valid one.
    if (fixedTime_ >= 0) return fixedTime_;
    return engine().time().time();
}
