/*
 * Records textured triangles for a frame and plays them back through SDL. beginFrame fixes the
 * letterbox for the frame and empties the record; setClip and drawGeometry turn design coordinates
 * into output pixels, and each accepted draw appends to the shared vertex and index lists and adds
 * one command. endFrame composes the record and presents it, and capture composes the same record
 * again to read its pixels. Textures share a flag with the renderer that tells them whether their
 * handles are still valid.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "engine/device/Log.h"
#include "engine/render/SdlTexture.h"

namespace engine {

namespace {

// Values are clamped before scaling so the narrowing cast cannot wrap; 0.5 gives 127.5, which
// rounds to 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_BlendMode sdlBlend(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Rounds outward so partly covered pixels are kept: x 0.5 with width 10 spans 0.5 to 10.5 and
// becomes x 0, width 11.
SDL_Rect toRect(DesignRect r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r) return r;
    Log::line(std::string("accelerated renderer unavailable: ") + SDL_GetError());
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) Log::line(std::string("software renderer unavailable: ") + SDL_GetError());
    return r;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window) {
    if (!window) return nullptr;
    // SDL reads this hint when a texture is created, so it must be set before the constructor
    // makes the white texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* r = openRenderer(window);
    if (!r) return nullptr;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), alive_(std::make_shared<bool>(true)) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        driver_ = info.name ? info.name : "";
    }
    frameBox_ = letterbox();
    const uint32_t white = 0xffffffff;
    // createTexture uses renderer_ and hands out alive_, so both must be set by now.
    white_ = std::static_pointer_cast<SdlTexture>(createTexture(1, 1, &white));
}

SdlRenderer::~SdlRenderer() {
    // Drop our own texture references while the flag is still true, so those with no other holder
    // are destroyed normally. The flag must turn false before SDL_DestroyRenderer, which frees the
    // remaining textures; a later SdlTexture destructor then leaves its handle alone.
    commands_.clear();
    white_.reset();
    *alive_ = false;
    SDL_DestroyRenderer(renderer_);
}

Letterbox SdlRenderer::letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::fit(design_, static_cast<float>(w), static_cast<float>(h));
}

DesignRect SdlRenderer::visibleArea() const {
    return letterbox().visibleArea();
}

TexturePtr SdlRenderer::loadTexture(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::line("texture not readable: " + file.string() + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!t) {
        Log::line("texture not created: " + file.string() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    return std::make_shared<SdlTexture>(t, w, h, alive_);
}

// rgba holds width * height tightly packed pixels, bytes in R, G, B, A order; with null the
// contents are left unset.
TexturePtr SdlRenderer::createTexture(int width, int height, const uint32_t* rgba) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       width, height);
    if (!t) {
        Log::line(std::string("texture not created: ") + SDL_GetError());
        return nullptr;
    }
    if (rgba) SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    return std::make_shared<SdlTexture>(t, width, height, alive_);
}

bool SdlRenderer::updateTexture(const Texture& texture, const uint32_t* rgba) {
    const auto* t = dynamic_cast<const SdlTexture*>(&texture);
    return t && rgba && SDL_UpdateTexture(t->sdl(), nullptr, rgba, t->width() * 4) == 0;
}

void SdlRenderer::beginFrame(Color clear) {
    clear_ = clear;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    frameBox_ = letterbox();
    clip_ = clipRect({});
    // Makes capture refuse until this frame has been composed.
    composed_ = false;
}

// Gives the clip in output pixels; an empty design rect selects the whole viewport. A clip
// entirely off the output becomes a zero rect, which makes drawGeometry skip its draws.
SDL_Rect SdlRenderer::clipRect(DesignRect clip) const {
    if (clip.empty()) return toRect(frameBox_.viewport());
    Vec2 a = frameBox_.toOutput({clip.x, clip.y});
    SDL_Rect r = toRect({a.x, a.y, clip.w * frameBox_.scale(), clip.h * frameBox_.scale()});
    SDL_Rect output{0, 0, static_cast<int>(frameBox_.outputWidth()),
                    static_cast<int>(frameBox_.outputHeight())};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&r, &output, &inside)) return {0, 0, 0, 0};
    return inside;
}

void SdlRenderer::setClip(float x, float y, float w, float h) {
    clip_ = clipRect(w <= 0 || h <= 0 ? DesignRect{} : DesignRect{x, y, w, h});
}

void SdlRenderer::drawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) {
    if (vertexCount <= 0 || indexCount <= 0 || clip_.w <= 0 || clip_.h <= 0) return;
    // Flat colour goes through a white texture: the software renderer draws an untextured
    // single-colour rectangle as an opaque fill, additive or not.
    std::shared_ptr<const SdlTexture> tex = white_;
    // The command shares ownership, so the texture survives until the next beginFrame even if the
    // caller lets go. The texture must be an SdlTexture held by a shared_ptr.
    if (texture) tex = static_cast<const SdlTexture*>(texture)->shared_from_this();
    Command c{std::move(tex), blend,
              clip_,          static_cast<int>(vertices_.size()),
              vertexCount,    static_cast<int>(indices_.size()),
              indexCount};
    float s = frameBox_.scale();
    Vec2 o = frameBox_.offset();
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        vertices_.push_back(
            {{v.pos.x * s + o.x, v.pos.y * s + o.y},
             {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
             {v.uv.x, v.uv.y}});
    }
    for (int i = 0; i < indexCount; ++i) {
        // Indices stay relative to this draw's first vertex, because compose offsets the vertex
        // pointer. Out-of-range ones become 0 so SDL cannot read beyond this draw's vertices: with
        // 4 vertices, index 4 turns into 0.
        int k = indices[i];
        indices_.push_back(k >= 0 && k < vertexCount ? k : 0);
    }
    commands_.push_back(std::move(c));
}

void SdlRenderer::compose() {
    // The viewport fill below honours the clip rectangle, so it is lifted first.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Black covers the whole output; the clear colour then fills only the viewport, leaving the
    // bars black.
    SDL_RenderClear(renderer_);
    SDL_Rect view = toRect(frameBox_.viewport());
    SDL_SetRenderDrawColor(renderer_, channel(clear_.r), channel(clear_.g), channel(clear_.b), 255);
    SDL_RenderFillRect(renderer_, &view);
    for (const Command& c : commands_) {
        SDL_RenderSetClipRect(renderer_, &c.clip);
        SDL_Texture* t = c.texture ? c.texture->sdl() : nullptr;
        // SDL keeps the blend mode as texture state, so it is set for each command; one texture
        // may be drawn both ways in a frame.
        if (t) SDL_SetTextureBlendMode(t, sdlBlend(c.blend));
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(c.blend));
        SDL_RenderGeometry(renderer_, t, vertices_.data() + c.firstVertex, c.vertexCount,
                           indices_.data() + c.firstIndex, c.indexCount);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    composed_ = true;
}

void SdlRenderer::endFrame() {
    compose();
    SDL_RenderPresent(renderer_);
}

bool SdlRenderer::capture(const std::filesystem::path& png) {
    if (!composed_) {
        Log::line("screen capture: no frame drawn yet");
        return false;
    }
    compose();
    // The whole window, as the screen shows it (bars, or the world filling them).
    SDL_Rect view{0, 0, static_cast<int>(frameBox_.outputWidth()),
                  static_cast<int>(frameBox_.outputHeight())};
    std::vector<unsigned char> pixels(static_cast<size_t>(view.w) * view.h * 3);
    if (SDL_RenderReadPixels(renderer_, &view, SDL_PIXELFORMAT_RGB24, pixels.data(), view.w * 3) !=
        0) {
        Log::line(std::string("screen capture failed: ") + SDL_GetError());
        return false;
    }
    // The surface borrows pixels without copying, so the vector must live until the surface is
    // freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), view.w, view.h, 24,
                                                        view.w * 3, SDL_PIXELFORMAT_RGB24);
    bool ok = s && IMG_SavePNG(s, png.string().c_str()) == 0;
    if (!ok) Log::line("screen capture not written: " + png.string() + " (" + IMG_GetError() + ")");
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
