#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Tintable.h"
#include "engine/render/Renderer.h"

namespace engine {

struct DrawContext;
class SortingLayers;

// A component the render system draws with the world camera, sorted by layer (see
// SortingLayers), then sortingOrder, then creation order.
class Drawable : public Component, public Tintable {
  public:
    void readFields(const FieldReader& r) override;

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    const std::string& sortingLayer() const { return layerName_; }
    void setSortingLayer(const std::string& name);
    // The layer's place among `layers`, looked up once per list; an unknown name is logged
    // once and draws in the list's default layer.
    int sortingLayerIndex(const SortingLayers& layers) const;
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    BlendMode blend() const { return blend_; }
    void setBlend(BlendMode b) { blend_ = b; }

    virtual void draw(DrawContext& ctx) = 0;
    Drawable* asDrawable() override { return this; }

  private:
    Color color_ = Color::white();
    std::string layerName_ = "Default";
    mutable const SortingLayers* layersSeen_ = nullptr;
    mutable int layersRevision_ = 0;
    mutable int layerIndex_ = 0;
    int sortingOrder_ = 0;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
