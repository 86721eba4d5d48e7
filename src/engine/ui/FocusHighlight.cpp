#include "engine/ui/FocusHighlight.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {

namespace {

// The eight corners of a rectangle grown by `g`, its corners cut by `cut`, clockwise from
// the top-left edge.
void octagon(const DesignRect& r, float g, float cut, Vec2* out) {
    float x0 = r.x - g, y0 = r.y - g, x1 = r.x + r.w + g, y1 = r.y + r.h + g;
    out[0] = {x0 + cut, y0};
    out[1] = {x1 - cut, y0};
    out[2] = {x1, y0 + cut};
    out[3] = {x1, y1 - cut};
    out[4] = {x1 - cut, y1};
    out[5] = {x0 + cut, y1};
    out[6] = {x0, y1 - cut};
    out[7] = {x0, y0 + cut};
}

Color faded(Color c, float k) {
    return {c.r, c.g, c.b, c.a * k};
}

}  // namespace

FocusHighlight::~FocusHighlight() {
    if (overlayId_ == 0) return;
    if (auto* rs = engine_.services().find<RenderSystem>()) rs->removeOverlay(overlayId_);
}

void FocusHighlight::install() {
    auto* rs = engine_.services().find<RenderSystem>();
    if (rs && overlayId_ == 0) overlayId_ = rs->addOverlay([this](Renderer& r) { draw(r); });
}

void FocusHighlight::ring(Renderer& renderer, const DesignRect& r, float inner, float outer,
                          float cut, Color in, Color out) {
    Vec2 a[8], b[8];
    octagon(r, inner, cut, a);
    octagon(r, outer, cut + (outer - inner) * 0.41f, b);  // keeps the cut edges parallel
    Vertex v[16];
    for (int i = 0; i < 8; ++i) {
        v[i] = {a[i], in, {0, 0}};
        v[8 + i] = {b[i], out, {0, 0}};
    }
    int idx[48];
    for (int i = 0; i < 8; ++i) {
        int j = (i + 1) % 8;
        int* q = idx + i * 6;
        q[0] = i, q[1] = j, q[2] = 8 + j;
        q[3] = i, q[4] = 8 + j, q[5] = 8 + i;
    }
    renderer.drawGeometry(nullptr, v, 16, idx, 48, BlendMode::Alpha);
}

void FocusHighlight::draw(Renderer& renderer) const {
    DesignRect r = navigator_.shownRect();
    if (r.empty()) return;
    // A slow breath, like the Sun's light; unscaled so it also moves while the game pauses.
    float t = static_cast<float>(engine_.time().unscaledTime());
    float k = 0.8f + 0.2f * std::sin(t * 4.0f);
    Color clear = faded(GLOW, 0);
    ring(renderer, r, 6, 16, 8, faded(GLOW, k), clear);
    ring(renderer, r, 2, 6, 8, faded(LINE, k), faded(LINE, k));
    ring(renderer, r, -1, 2, 7, clear, faded(LINE, 0.6f * k));
}

}  // namespace engine
