#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Affine2.h"

namespace engine {

class GameObject;

// Where a UI element is: its rectangle in its own space (origin at its pivot, y up, design
// pixels before scaling) and the mapping from that space to design pixels on screen (y down).
struct UiFrame {
    // The rectangle's bottom-left corner and size.
    float x = 0, y = 0, w = 0, h = 0;
    Affine2 toScreen;

    float left() const { return x; }
    float right() const { return x + w; }
    float bottom() const { return y; }
    float top() const { return y + h; }
    bool containsLocal(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    // Whether a design-pixel point falls inside the (possibly rotated or scaled) rectangle.
    bool contains(Vec2 screen) const;
    Vec2 toLocal(Vec2 screen) const;
    // Axis-aligned bounds of the rectangle on screen.
    DesignRect screenRect() const;

    // A canvas: the whole design area, origin at its centre, y up.
    static UiFrame canvas(DesignSize design);
    // The frame of child inside a parent frame, from the child's UiRect (if any) and transform.
    static UiFrame child(const UiFrame& parent, const GameObject& child);
    // The frame of any object, following its parents up to its canvas.
    static UiFrame of(const GameObject& obj);
};

}  // namespace engine
