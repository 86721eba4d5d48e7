/*
 * Implements the renderer interface without a window: textures carry just a size and a label, and
 * geometry is counted and, while recording, copied. beginFrame() empties the call list and the
 * frame's counts, so they must be read before the next frame begins. The frame and texture totals
 * run on.
 */
#include "engine/render/NullRenderer.h"

#include "engine/device/Log.h"
#include "engine/render/PngHeader.h"

namespace engine {

namespace {

// Adds a readable name to the size, which label() hands out to identify a texture in a recorded
// call.
class NullTexture : public Texture {
  public:
    NullTexture(int w, int h, std::string label) : Texture(w, h), label_(std::move(label)) {}
    const std::string& label() const { return label_; }

  private:
    std::string label_;
};

}  // namespace

TexturePtr NullRenderer::loadTexture(const std::filesystem::path& file) {
    auto size = PngHeader::read(file);
    if (!size) {
        Log::line("texture not readable: " + file.string());
        return nullptr;
    }
    ++texturesLoaded_;
    return std::make_shared<NullTexture>(size->width, size->height, file.stem().string());
}

TexturePtr NullRenderer::createTexture(int width, int height, const uint32_t*) {
    if (width <= 0 || height <= 0) return nullptr;
    return std::make_shared<NullTexture>(width, height,
                                         std::to_string(width) + "x" + std::to_string(height));
}

std::string NullRenderer::label(const Texture* texture) {
    // The cast gives null for a null pointer as well as for another renderer's texture, and both
    // end up as an empty label.
    auto* t = dynamic_cast<const NullTexture*>(texture);
    return t ? t->label() : std::string();
}

void NullRenderer::setDesignSize(DesignSize size) {
    Renderer::setDesignSize(size);
    // The letterbox was fitted to the old design size, so it is fitted again. An output still at 0
    // x 0 then shows exactly the new design area.
    setOutputSize(outputW_, outputH_);
}

void NullRenderer::setOutputSize(int width, int height) {
    outputW_ = width;
    outputH_ = height;
    letterbox_ = Letterbox::fit(design_, static_cast<float>(width), static_cast<float>(height));
}

void NullRenderer::beginFrame(Color clear) {
    clear_ = clear;
    draws_.clear();
    clip_ = {};
    drawCount_ = 0;
    vertexCount_ = 0;
}

void NullRenderer::drawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
    // Empty geometry does not count as a draw.
    if (vertexCount <= 0 || indexCount <= 0) return;
    ++drawCount_;
    vertexCount_ += vertexCount;
    // The counts above come first, so they stay right with recording off.
    if (!recording_) return;
    draws_.push_back({texture,
                      blend,
                      clip_,
                      {vertices, vertices + vertexCount},
                      {indices, indices + indexCount}});
}

void NullRenderer::setClip(float x, float y, float w, float h) {
    // Either side at or below zero clears the clip, stored as the empty rectangle.
    clip_ = w <= 0 || h <= 0 ? DesignRect{} : DesignRect{x, y, w, h};
}

}  // namespace engine
