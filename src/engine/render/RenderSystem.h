#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class Camera;
class Drawable;
class Engine;
class TextureCache;

// Draws a frame: the world through the first active camera (every active drawable,
// sorted by layer, order, then creation order), then the overlay passes (the UI) in the
// order they were added, then the scene loader's fade on top of everything.
class RenderSystem {
  public:
    using Overlay = std::function<void(Renderer&)>;

    RenderSystem(Renderer& renderer, TextureCache& textures);

    // Registers the renderer, the texture cache and this system as services and draws on
    // the engine's render hook.
    void install(Engine& engine);
    void render(Engine& engine);

    // Returns an id for removeOverlay.
    int addOverlay(Overlay pass);
    void removeOverlay(int id);
    // Replaces every overlay pass with this one.
    void setOverlay(Overlay pass);

    // The world's layers, back to front (the game's own; a bare engine has "Default" only).
    void setSortingLayers(std::vector<std::string> names) { layers_.assign(std::move(names)); }
    const SortingLayers& sortingLayers() const { return layers_; }

    // The first active, enabled camera in creation order; null when there is none.
    static Camera* mainCamera(const Engine& engine);
    // Shows the next frame drawn for `frames` more frames instead of drawing new ones: a
    // picture-only pause (time, input and updates run on).
    void holdPicture(int frames) { holdPending_ = std::max(holdPending_, frames); }
    bool holding() const { return holding_ > 0; }

    // The world drawables of the last frame, in the order they were drawn.
    const std::vector<Drawable*>& lastDrawn() const { return order_; }

  private:
    struct Entry {
        int layer, order;
        Drawable* drawable;
    };

    void collect(const Engine& engine);
    void drawWorld(const Camera& camera);
    void drawFade(float alpha);

    Renderer& renderer_;
    TextureCache& textures_;
    SortingLayers layers_;
    DrawContext ctx_;
    std::vector<Entry> entries_;
    std::vector<Drawable*> order_;
    std::vector<std::pair<int, Overlay>> overlays_;
    int nextOverlay_ = 1;
    int holdPending_ = 0;
    int holding_ = 0;
};

}  // namespace engine
