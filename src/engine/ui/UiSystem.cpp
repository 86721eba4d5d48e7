/*
 * Registers the UI among the engine's services and draws it as one overlay pass. Each pass builds
 * a fresh draw context, then lets UiTraversal choose the order: its visitor draws an element's
 * enabled graphics, and its clip callback hands masks on to the renderer. The object must stay at
 * one address while installed, because the services and the overlay hold pointers to it.
 */
#include "engine/ui/UiSystem.h"

#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

UiSystem::~UiSystem() {
    // Zero means no overlay was ever added. Otherwise it must go, since its lambda captures this.
    if (overlayId_ == 0) return;
    if (auto* rs = engine_.services().find<RenderSystem>()) rs->removeOverlay(overlayId_);
}

void UiSystem::install() {
    engine_.services().set<UiSystem>(this);
    engine_.services().set<FontLibrary>(&fonts_);
    auto* rs = engine_.services().find<RenderSystem>();
    // The id check keeps a second install() from adding a second pass.
    if (rs && overlayId_ == 0) overlayId_ = rs->addOverlay([this](Renderer& r) { draw(r); });
}

void UiSystem::draw(Renderer& renderer) {
    UiDrawContext ctx{renderer, engine_.services().find<TextureCache>(),
                      &fonts_,  engine_.time().unscaledTime(),
                      {},       {}};
    bool clipped = false;
    UiTraversal::walk(
        engine_,
        [&ctx](GameObject& obj, const UiFrame& frame, const DesignRect&) {
            for (const auto& c : obj.components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (g && g->enabled()) g->draw(ctx, frame);
            }
        },
        [&renderer, &clipped](const DesignRect& clip) {
            // An empty rectangle means no clip and is sent as width 0, the same way the clip is
            // switched off below.
            renderer.setClip(clip.x, clip.y, clip.empty() ? 0 : clip.w, clip.h);
            clipped = !clip.empty();
        });
    if (clipped) renderer.setClip(0, 0, 0, 0);
}

}  // namespace engine
