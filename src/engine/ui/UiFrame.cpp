/*
 * Works out where a UI object lies by climbing to its canvas and applying anchors, size, pivot and
 * transform level by level on the way back. of does the climbing, canvas supplies the starting
 * frame and child adds one level. Nothing is cached here, so each call to of costs the whole chain
 * of parents.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

bool UiFrame::contains(Vec2 screen) const {
    Affine2 inv;
    // A mapping without an inverse, such as a scale of zero, has no area to hit.
    if (!toScreen.inverse(inv)) return false;
    return containsLocal(inv.apply(screen));
}

Vec2 UiFrame::toLocal(Vec2 screen) const {
    Affine2 inv;
    toScreen.inverse(inv);
    return inv.apply(screen);
}

DesignRect UiFrame::screenRect() const {
    // Rotation can make any corner the outermost one, so all four are mapped.
    Vec2 c[4] = {toScreen.apply({x, y}), toScreen.apply({x + w, y}), toScreen.apply({x, y + h}),
                 toScreen.apply({x + w, y + h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

UiFrame UiFrame::canvas(DesignSize design) {
    UiFrame f;
    f.w = design.w();
    f.h = design.h();
    f.x = -f.w * 0.5f;
    f.y = -f.h * 0.5f;
    // Moves the centre origin and flips y: for an 800 by 600 design the local top-left (-400, 300)
    // maps to (0, 0).
    f.toScreen = {{design.w() * 0.5f, design.h() * 0.5f}, {1, 0}, {0, -1}};
    return f;
}

UiFrame UiFrame::child(const UiFrame& parent, const GameObject& child) {
    // Without a UiRect the object counts as a point at the parent's centre, moved by its
    // transform.
    const UiRect* r = child.getComponent<UiRect>();
    Vec2 amin = r ? r->anchorMin() : Vec2{0.5f, 0.5f};
    Vec2 amax = r ? r->anchorMax() : Vec2{0.5f, 0.5f};
    Vec2 pivot = r ? r->pivot() : Vec2{0.5f, 0.5f};
    Vec2 size = r ? r->sizeDelta() : Vec2{0, 0};
    Vec2 lo{parent.x + parent.w * amin.x, parent.y + parent.h * amin.y};
    Vec2 hi{parent.x + parent.w * amax.x, parent.y + parent.h * amax.y};
    UiFrame f;
    f.w = hi.x - lo.x + size.x;
    f.h = hi.y - lo.y + size.y;
    f.x = -pivot.x * f.w;
    f.y = -pivot.y * f.h;
    const Transform& t = child.transform();
    Vec2 ref{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    Vec3 s = t.localScale();
    // Applied from right to left: scale and rotate about the pivot, move to the anchor point in
    // the parent, then map to the screen.
    f.toScreen = parent.toScreen * Affine2::translate(ref + t.localPosition().xy()) *
                 Affine2::rotateDeg(t.localRotation()) * Affine2::scale({s.x, s.y});
    return f;
}

UiFrame UiFrame::of(const GameObject& obj) {
    if (Canvas::isRoot(obj)) return canvas(obj.engine().designSize());
    const Transform* parent = obj.transform().parent();
    return child(parent ? of(*parent->gameObject()) : canvas(obj.engine().designSize()), obj);
}

}  // namespace engine
