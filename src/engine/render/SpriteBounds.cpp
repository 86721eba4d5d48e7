/*
 * Walks an object tree, maps the corners of each showing sprite through its world matrix and the
 * camera's projection, and grows one box around them. The state of the root's parents is checked
 * once at the top; below that each object's own flag is enough, because an inactive object ends
 * the walk of its branch.
 */
#include "engine/render/SpriteBounds.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldMatrix.h"

namespace engine {
namespace {

struct Extent {
    float left = 0, top = 0, right = 0, bottom = 0;
    // Tells whether a point was added; without it the zero-initialised box would always take in
    // the origin.
    bool any = false;

    void add(Vec2 p) {
        if (!any) {
            left = right = p.x;
            top = bottom = p.y;
            any = true;
            return;
        }
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
};

void addPicture(SpriteRenderer& s, const Projection& p, Extent& e) {
    if (!s.enabled() || s.color().a <= 0) return;
    Vec2 size = s.worldSize();
    if (size.x <= 0 || size.y <= 0) return;
    WorldMatrix m = WorldMatrix::of(s.transform());
    // The pivot is the local origin: a 2 by 2 picture with pivot 0.5, 0.5 runs from -1 to 1 on
    // both axes. All four corners are mapped, since rotation can put any of them at an edge.
    float left = -s.pivot().x * size.x, bottom = -s.pivot().y * size.y;
    for (Vec2 corner : {Vec2{left, bottom}, Vec2{left + size.x, bottom},
                        Vec2{left, bottom + size.y}, Vec2{left + size.x, bottom + size.y}}) {
        e.add(p.toDesign(m.apply(corner)));
    }
}

void addTree(const GameObject& o, const Projection& p, Extent& e) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components()) {
        if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) addPicture(*s, p, e);
    }
    for (Transform* child : o.transform().children()) addTree(*child->gameObject(), p, e);
}

}  // namespace

std::optional<DesignRect> SpriteBounds::of(const GameObject& root, const Camera& camera) {
    if (!root.activeInHierarchy()) return std::nullopt;
    Extent e;
    addTree(root, camera.projection(), e);
    if (!e.any) return std::nullopt;
    return DesignRect{e.left, e.top, e.right - e.left, e.bottom - e.top};
}

}  // namespace engine
