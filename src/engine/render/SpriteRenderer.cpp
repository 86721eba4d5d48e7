/*
 * Draws one textured quad and loads its picture lazily. draw and worldSize reach the picture
 * through texture(), which asks the TextureCache service and remembers the answer until setSprite
 * names another path.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/render/DrawContext.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldMatrix.h"

namespace engine {

void SpriteRenderer::readFields(const FieldReader& r) {
    Drawable::readFields(r);
    r.read("sprite", sprite_);
    float ppu = pixelsPerUnit_;
    r.read("pixelsPerUnit", ppu);
    // Goes through the setter so a zero or negative value keeps the previous one; worldSize
    // divides by it.
    setPixelsPerUnit(ppu);
    r.read("pivot", pivot_);
}

void SpriteRenderer::setSprite(const std::string& path) {
    if (path == sprite_ && loaded_) return;
    sprite_ = path;
    texture_.reset();
    loaded_ = false;
}

const Texture* SpriteRenderer::texture() {
    if (!loaded_ && gameObject()) {
        if (auto* cache = engine().services().find<TextureCache>()) {
            texture_ = cache->get(sprite_);
            // Set even when the cache returns null, so a missing picture is not looked up at each
            // draw. Without a cache service it stays false and the next call tries again.
            loaded_ = true;
        }
    }
    return texture_.get();
}

Vec2 SpriteRenderer::worldSize() {
    const Texture* t = texture();
    if (!t) return {0, 0};
    // A picture 256 pixels wide at 128 per unit is 2 world units wide.
    return {t->width() / pixelsPerUnit_, t->height() / pixelsPerUnit_};
}

void SpriteRenderer::draw(DrawContext& ctx) {
    const Texture* t = texture();
    if (!t || color().a <= 0) return;
    ctx.vertices.clear();
    ctx.indices.clear();
    QuadBuilder::append(ctx.vertices, ctx.indices, WorldMatrix::of(transform()), ctx.projection,
                        worldSize(), pivot_, color());
    ctx.submit(t, blend());
}

}  // namespace engine
