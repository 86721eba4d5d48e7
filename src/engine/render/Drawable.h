#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Tintable.h"
#include "engine/render/Renderer.h"

namespace engine {

struct DrawContext;

// A component the render system draws with the world camera, sorted by layer (see
// SortingLayers), then sortingOrder, then creation order.
class Drawable : public Component, public Tintable {
  public:
    void readFields(const FieldReader& r) override;

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    const std::string& sortingLayer() const { return layerName_; }
    // An unknown name is logged and draws in "Default".
    void setSortingLayer(const std::string& name);
    int sortingLayerIndex() const { return layerIndex_; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    BlendMode blend() const { return blend_; }
    void setBlend(BlendMode b) { blend_ = b; }

    virtual void draw(DrawContext& ctx) = 0;
    Drawable* asDrawable() override { return this; }

  private:
    Color color_ = Color::white();
    std::string layerName_ = "Default";
    int layerIndex_ = 1;
    int sortingOrder_ = 0;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
