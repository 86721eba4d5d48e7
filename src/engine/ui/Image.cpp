/*
 * Draws a single quad over the element's rect, textured when there is a picture. setSprite only
 * notes the path; resolve looks it up in the texture cache at draw time, and loaded_ keeps later
 * draws from asking again.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/FieldReader.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiFrame.h"

namespace engine {

void Image::readFields(const FieldReader& r) {
    Graphic::readFields(r);
    std::string s;
    if (r.read("sprite", s)) setSprite(s);
    r.read("preserveAspect", preserveAspect_);
}

void Image::setSprite(const std::string& path) {
    sprite_ = path;
    texture_.reset();
    // An empty path counts as loaded, so the quad draws untextured without a lookup.
    loaded_ = path.empty();
}

void Image::setTexture(TexturePtr t) {
    sprite_.clear();
    texture_ = std::move(t);
    loaded_ = true;
}

const Texture* Image::resolve(UiDrawContext& ctx) {
    if (!loaded_ && ctx.textures) {
        texture_ = ctx.textures->get(sprite_);
        // Set even when the lookup gave nothing, so a missing picture is not asked for again on
        // the next draw.
        loaded_ = true;
    }
    return texture_.get();
}

void Image::draw(UiDrawContext& ctx, const UiFrame& frame) {
    const Texture* tex = resolve(ctx);
    float x = frame.x, y = frame.y, w = frame.w, h = frame.h;
    if (preserveAspect_ && tex && tex->width() > 0 && tex->height() > 0 && w > 0 && h > 0) {
        // The smaller ratio wins: a 200x100 picture in a 100x100 rect gets k = 0.5, becomes 100x50
        // and moves up by 25.
        float k =
            std::min(w / static_cast<float>(tex->width()), h / static_cast<float>(tex->height()));
        float fw = static_cast<float>(tex->width()) * k, fh = static_cast<float>(tex->height()) * k;
        x += (w - fw) * 0.5f;
        y += (h - fh) * 0.5f;
        w = fw;
        h = fh;
    }
    ctx.vertices.clear();
    ctx.indices.clear();
    addQuad(ctx.vertices, ctx.indices, x, y, w, h, drawColor());
    submit(ctx, frame, tex, ctx.vertices, ctx.indices);
}

}  // namespace engine
