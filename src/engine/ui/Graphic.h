#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Tintable.h"
#include "engine/render/Renderer.h"

namespace engine {

struct UiDrawContext;
struct UiFrame;

// Anything the UI draws: a colour (what fades drive), a tint a button puts on top of it,
// and whether it catches the pointer. Meshes are built in the element's own space (origin at
// its pivot, y up, see UiFrame) and can be rewritten by a mesh modifier before they are
// mapped to the screen: the raster-scroll effect replaces an image's quad with strips.
class Graphic : public Component, public Tintable {
  public:
    using MeshModifier = std::function<void(std::vector<Vertex>&, std::vector<int>&)>;

    void readFields(const FieldReader& r) override;

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    // Multiplies the colour; buttons show their state with it.
    Color stateTint() const { return tint_; }
    void setStateTint(Color t) { tint_ = t; }
    Color drawColor() const;

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    void setMeshModifier(MeshModifier m) { modifier_ = std::move(m); }
    bool hasMeshModifier() const { return static_cast<bool>(modifier_); }

    virtual void draw(UiDrawContext& ctx, const UiFrame& frame) = 0;

  protected:
    explicit Graphic(bool raycastTarget = true) : raycastTarget_(raycastTarget) {}
    // Runs the modifier over a mesh in local space, maps it to the screen and draws it.
    void submit(UiDrawContext& ctx, const UiFrame& frame, const Texture* texture,
                std::vector<Vertex>& vertices, std::vector<int>& indices, bool modify = true) const;
    void applyModifier(std::vector<Vertex>& vertices, std::vector<int>& indices) const;
    // A quad of the local rectangle (x, y, w, h) with uv corners uv0 (bottom-left) and uv1.
    static void addQuad(std::vector<Vertex>& v, std::vector<int>& i, float x, float y, float w,
                        float h, Color c, Vec2 uv0 = {0, 1}, Vec2 uv1 = {1, 0});

  private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_;
    MeshModifier modifier_;
};

}  // namespace engine
