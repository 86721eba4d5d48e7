/*
 * Turns a triangle list in local units into design-pixel vertices and hands it to the draw
 * context. Mesh data comes in through setMesh(), called directly or from readFields(). The texture
 * is looked up in the cache when first drawn, unless one was set directly, and is kept until a new
 * path or texture is set.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldMatrix.h"

namespace engine {

namespace {

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void MeshRenderer::readFields(const FieldReader& r) {
    Drawable::readFields(r);
    r.read("texture", texturePath_);
    std::vector<Vec2> positions, uvs;
    std::vector<float> indices;
    r.read("positions", positions);
    r.read("uvs", uvs);
    r.read("indices", indices);
    std::vector<MeshVertex> vs(positions.size());
    for (size_t i = 0; i < vs.size(); ++i) {
        vs[i].pos = positions[i];
        // The positions decide the vertex count: a vertex without a uv keeps the default and
        // surplus uvs are ignored.
        if (i < uvs.size()) vs[i].uv = uvs[i];
    }
    std::vector<int> is;
    // Indices arrive as floats, so they are rounded: 2.9999 means vertex 3, where a plain cast
    // would give 2.
    for (float f : indices) is.push_back(static_cast<int>(std::lround(f)));
    // Without positions an earlier mesh stays as it is.
    if (!vs.empty()) setMesh(std::move(vs), std::move(is));
}

void MeshRenderer::setMesh(std::vector<MeshVertex> vertices, std::vector<int> indices) {
    vertices_ = std::move(vertices);
    indices_.clear();
    int n = static_cast<int>(vertices_.size());
    // One or two indices left over at the end form no triangle and are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        indices_.insert(indices_.end(), {a, b, c});
    }
}

void MeshRenderer::setTexture(const std::string& path) {
    texturePath_ = path;
    texture_.reset();
    loaded_ = false;
}

void MeshRenderer::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    // Marks the lookup as done, so texture() does not replace this one with the path's.
    loaded_ = true;
}

const Texture* MeshRenderer::texture() {
    if (!loaded_ && gameObject()) {
        if (auto* cache = engine().services().find<TextureCache>()) {
            texture_ = cache->get(texturePath_);
            // Set once a cache has answered, even with null, so a failed path is not retried each
            // frame. Without a cache the next call tries again.
            loaded_ = true;
        }
    }
    return texture_.get();
}

void MeshRenderer::draw(DrawContext& ctx) {
    if (indices_.empty() || color().a <= 0) return;
    const Texture* t = texture();
    if (!t && !texturePath_.empty()) return;  // a missing picture draws nothing, not a blot
    WorldMatrix m = WorldMatrix::of(transform());
    // The context's buffers are shared between drawables, so both are refilled from scratch. The
    // mesh's indices count from 0 and fit unchanged.
    ctx.vertices.clear();
    ctx.indices.assign(indices_.begin(), indices_.end());
    for (const MeshVertex& v : vertices_) {
        ctx.vertices.push_back(
            {ctx.projection.toDesign(m.apply(v.pos)), multiply(v.color, color()), v.uv});
    }
    ctx.submit(t, blend());
}

}  // namespace engine
