/*
 * Runs a frame from start to finish on the engine's render hook. render() clears with the main
 * camera's background, gathers and sorts the drawables, draws them through the camera's
 * projection, runs the overlay passes and ends with the fade. Clips are reset between these stages
 * so that none leaks into the next. A pending hold takes effect after a drawn frame and makes the
 * following calls present it again.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

void fillRect(Renderer& r, DesignRect a, Color c) {
    Vertex v[4] = {{{a.x, a.y}, c, {0, 0}},
                   {{a.x + a.w, a.y}, c, {1, 0}},
                   {{a.x + a.w, a.y + a.h}, c, {1, 1}},
                   {{a.x, a.y + a.h}, c, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    r.drawGeometry(nullptr, v, 4, idx, 6, BlendMode::Alpha);
}

}  // namespace

RenderSystem::RenderSystem(Renderer& renderer, TextureCache& textures)
    : renderer_(renderer), textures_(textures), ctx_{renderer, {}, &textures, {}, {}} {}

// The hook and the services keep plain pointers, so this system, its renderer and its cache must
// outlive their use by the engine.
void RenderSystem::install(Engine& engine) {
    renderer_.setDesignSize(engine.designSize());
    engine.services().set<Renderer>(&renderer_);
    engine.services().set<TextureCache>(&textures_);
    engine.services().set<RenderSystem>(this);
    engine.hooks().render = [this](Engine& e) { render(e); };
}

int RenderSystem::addOverlay(Overlay pass) {
    overlays_.emplace_back(nextOverlay_, std::move(pass));
    // Ids count up and are not reused, so a stale id cannot remove a newer pass.
    return nextOverlay_++;
}

void RenderSystem::removeOverlay(int id) {
    std::erase_if(overlays_, [id](const auto& o) { return o.first == id; });
}

void RenderSystem::setOverlay(Overlay pass) {
    overlays_.clear();
    addOverlay(std::move(pass));
}

Camera* RenderSystem::mainCamera(const Engine& engine) {
    for (const auto& obj : engine.objects()) {
        if (obj->isDestroyed() || !obj->activeInHierarchy()) continue;
        auto* cam = obj->getComponent<Camera>();
        if (cam && cam->enabled()) return cam;
    }
    return nullptr;
}

void RenderSystem::collect(const Engine& engine) {
    entries_.clear();
    for (const auto& obj : engine.objects()) {
        if (obj->isDestroyed() || !obj->activeInHierarchy()) continue;
        for (const auto& c : obj->components()) {
            Drawable* d = c->asDrawable();
            if (d && d->enabled())
                entries_.push_back({d->sortingLayerIndex(layers_), d->sortingOrder(), d});
        }
    }
    // Stable: creation order breaks ties.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        // Layer comes first, then order: layer 0 with order 9 is drawn before layer 1 with order
        // 0, and so ends up behind it.
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    order_.clear();
    for (const Entry& e : entries_) order_.push_back(e.drawable);
}

void RenderSystem::drawWorld(const Camera& camera) {
    DesignRect area = camera.worldArea(renderer_.visibleArea());
    // When the camera's area is not exactly the design area, a clip is set to let drawing reach
    // into the bars. beginFrame() left those black, so the background is filled in again over the
    // whole area.
    bool beyondDesign = area != renderer_.designSize().area();
    if (beyondDesign) {
        renderer_.setClip(area.x, area.y, area.w, area.h);
        fillRect(renderer_, area, camera.background());
    }
    ctx_.projection = camera.projection();
    for (Drawable* d : order_) d->draw(ctx_);
    if (beyondDesign) renderer_.setClip(0, 0, 0, 0);
}

void RenderSystem::drawFade(float alpha) {
    if (alpha <= 0) return;
    DesignRect all = renderer_.visibleArea();
    // Without an explicit clip the fade would stop at the design area and leave anything drawn in
    // the bars visible.
    renderer_.setClip(all.x, all.y, all.w, all.h);
    fillRect(renderer_, all, {0, 0, 0, std::min(alpha, 1.0f)});
    renderer_.setClip(0, 0, 0, 0);
}

void RenderSystem::render(Engine& engine) {
    // A held frame skips beginFrame() and all drawing. After holdPicture(3) the next frame is
    // drawn as usual and the three calls after it land here.
    if (holding_ > 0) {
        --holding_;
        renderer_.endFrame();  // presents the held picture again
        return;
    }
    Camera* camera = mainCamera(engine);
    renderer_.beginFrame(camera ? camera->background() : Color::black());
    // Emptied here too, so that lastDrawn() reports nothing for a frame without a camera. Overlays
    // and the fade are still drawn over black.
    order_.clear();
    if (camera) {
        collect(engine);
        drawWorld(*camera);
    }
    // A pass may add or remove passes while drawing.
    auto passes = overlays_;
    for (auto& [id, pass] : passes) {
        if (pass) pass(renderer_);
    }
    renderer_.setClip(0, 0, 0, 0);
    drawFade(engine.loader().fadeAlpha());
    renderer_.endFrame();
    // Taken over after the frame is drawn, so a request made while drawing holds this very
    // picture. One made during a hold waits for the next drawn frame.
    holding_ = holdPending_;
    holdPending_ = 0;
}

}  // namespace engine
