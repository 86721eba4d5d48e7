/*
 * Turns a string into textured triangles through a chain of caches: font, layout, a mesh in the
 * element's space and a mesh on screen. Rebuilding one stage marks the next as stale, so layoutFor
 * clears meshValid_ and buildLocal clears screenValid_. The setters that affect layout only call
 * invalidate, which leaves the work to the next draw or layout query. Colour, position and scroll
 * are not part of the layout; the mesh key catches them.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/device/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextMarkup.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiFrame.h"

namespace engine {

void Text::readFields(const FieldReader& r) {
    Graphic::readFields(r);
    r.read("text", text_);
    r.read("font", fontPath_);
    r.read("fontSize", fontSize_);
    r.read("wrap", wrap_);
    r.read("lineSpacing", lineSpacing_);
    r.read("richText", richText_);
    // Alignment may be a name or a number from 0 to 8; a number outside that range leaves the
    // current alignment in place.
    if (r.has("alignment") && r.raw()["alignment"].is_string()) {
        std::string name = r.raw()["alignment"].get<std::string>();
        if (!parseTextAlign(name, align_)) Log::line(r.where() + ".alignment: unknown " + name);
    } else {
        int a = static_cast<int>(align_);
        if (r.read("alignment", a) && a >= 0 && a <= 8) align_ = static_cast<TextAlign>(a);
    }
    invalidate();
}

void Text::setText(std::string t) {
    // Lets callers set the same label every frame without throwing the layout away.
    if (t == text_) return;
    text_ = std::move(t);
    invalidate();
}

void Text::setFont(std::string path) {
    fontPath_ = std::move(path);
    invalidate();
}

void Text::setFontSize(int px) {
    fontSize_ = px < 1 ? 1 : px;
    invalidate();
}

void Text::setAlignment(TextAlign a) {
    align_ = a;
    invalidate();
}

void Text::setWrap(bool on) {
    wrap_ = on;
    invalidate();
}

void Text::setLineSpacing(float s) {
    lineSpacing_ = s;
    invalidate();
}

void Text::setRichText(bool on) {
    richText_ = on;
    invalidate();
}

void Text::setScrollX(float px) {
    // No invalidate here: the scroll is part of MeshKey, so the next draw rebuilds the meshes from
    // the same layout.
    scrollX_ = px;
}

FontLibrary* Text::library() const {
    return gameObject() ? engine().services().find<FontLibrary>() : nullptr;
}

Font* Text::font() const {
    return resolveFont(library());
}

Font* Text::resolveFont(FontLibrary* fonts) const {
    // A null result is remembered too, so a font that could not be had is not asked for again
    // until invalidate. Without a library nothing is remembered, and a later call can still
    // succeed.
    if (fontKnown_) return font_;
    if (!fonts) return nullptr;
    font_ = fonts->font(fontPath_.empty() ? FontLibrary::DEFAULT_FONT : fontPath_, fontSize_);
    fontKnown_ = true;
    return font_;
}

const TextLayout::Result* Text::layoutFor(Font* f, float w, float h) {
    if (!f) return nullptr;
    LayoutKey key{f, w, h};
    // The key covers only the font and rect size; changes to text, wrapping or spacing arrive
    // through layoutValid_. The returned pointer is to a member that the next relayout overwrites.
    if (layoutValid_ && key == layoutKey_) return &layout_;
    layout_ = TextLayout::layout(*f, TextMarkup::parse(text_, richText_),
                                 {w, h, wrap_, align_, lineSpacing_});
    layoutKey_ = key;
    layoutValid_ = true;
    // Mesh keys say nothing about the glyphs, so an equal key could otherwise keep the old text on
    // screen.
    meshValid_ = false;
    return &layout_;
}

const TextLayout::Result* Text::layout() {
    UiFrame frame = UiFrame::of(*gameObject());
    return layoutFor(font(), frame.w, frame.h);
}

Vec2 Text::preferredSize() {
    const TextLayout::Result* r = layout();
    return r ? Vec2{r->width, r->height} : Vec2{0, 0};
}

void Text::buildLocal(FontLibrary& fonts, Font& f, const UiFrame& frame) {
    MeshKey key{drawColor(), frame.x, frame.top(), scrollX_};
    if (meshValid_ && key == meshKey_) return;
    // The old key with only the new colour put in: if it equals the new key, position and scroll
    // have not changed.
    MeshKey recoloured = meshKey_;
    recoloured.color = key.color;
    if (meshValid_ && key == recoloured) {
        // Only the colour changed (a fade): repaint both meshes instead of building anew.
        TextMesh::recolor(local_, layout_, *fonts.glyphs(&f), key.color);
        // A stale screen mesh needs no repaint, as draw copies it from local_ anyway.
        if (screenValid_) TextMesh::recolor(screen_, layout_, *fonts.glyphs(&f), key.color);
        meshKey_ = key;
        return;
    }
    local_ = TextMesh::build(layout_, *fonts.glyphs(&f), key.color);
    // Layout space is y down from the rect's top-left; the element's space is y up.
    for (TextMesh::Batch& b : local_) {
        // With x -100, top 20 and scroll 30, a layout point (10, 5) lands at (-120, 15).
        for (Vertex& v : b.vertices) v.pos = {key.x + v.pos.x - key.scroll, key.top - v.pos.y};
    }
    meshKey_ = key;
    meshValid_ = true;
    screenValid_ = false;
}

void Text::drawBatches(UiDrawContext& ctx, FontLibrary& fonts, Font& f,
                       std::vector<TextMesh::Batch>& batches) {
    GlyphCache* glyphs = fonts.glyphs(&f);
    for (TextMesh::Batch& b : batches) {
        const Texture* tex = glyphs->texture(b.page, ctx.renderer);
        if (!tex || b.indices.empty()) continue;
        ctx.renderer.drawGeometry(tex, b.vertices.data(), static_cast<int>(b.vertices.size()),
                                  b.indices.data(), static_cast<int>(b.indices.size()),
                                  BlendMode::Alpha);
    }
}

void Text::draw(UiDrawContext& ctx, const UiFrame& frame) {
    FontLibrary* fonts = library();
    // The engine's service wins and the context's library is the fallback; the same one then
    // supplies both font and glyphs for this draw.
    if (!fonts) fonts = ctx.fonts;
    if (!fonts || text_.empty()) return;
    Font* f = resolveFont(fonts);
    // Also returns null for a null font, so f can be dereferenced below.
    if (!layoutFor(f, frame.w, frame.h)) return;
    buildLocal(*fonts, *f, frame);
    if (hasMeshModifier()) {
        // A modifier may change every frame, so its mesh is made fresh each time.
        screen_ = local_;
        for (TextMesh::Batch& b : screen_) {
            applyModifier(b.vertices, b.indices);
            for (Vertex& v : b.vertices) v.pos = frame.toScreen.apply(v.pos);
        }
        // Makes the first draw after the modifier is gone start again from local_ instead of
        // keeping the modified mesh.
        screenValid_ = false;
    } else if (!screenValid_ || !(screenAt_ == frame.toScreen)) {
        // Starts from local_ because the vertices in screen_ already carry the previous transform.
        screen_ = local_;
        for (TextMesh::Batch& b : screen_) {
            for (Vertex& v : b.vertices) v.pos = frame.toScreen.apply(v.pos);
        }
        screenAt_ = frame.toScreen;
        screenValid_ = true;
    }
    drawBatches(ctx, *fonts, *f, screen_);
}

}  // namespace engine
