#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct UiFrame;

// The rectangle of a UI element, laid out in its parent's rectangle like this:
//   anchorMin / anchorMax: corners of the anchor box as fractions (0..1) of the parent rect;
//   sizeDelta: the size beyond the anchor box (with both anchors equal it is just the size);
//   pivot: the point (0..1 of the rect) the element is placed, rotated and scaled about;
//   the transform's local position: the pivot's offset from the anchor box's pivot point.
// Space is design pixels with y UP (like the world), so (0, 10) sits 10 pixels higher and
// anchor (0.5, 1) is the middle of the parent's top edge. The transform's scale and rotation
// turn the rect (and its children) about the pivot. An object under a canvas without a
// UiRect acts as a zero-size rect at the parent's centre.
class UiRect : public Component {
  public:
    void readFields(const FieldReader& r) override;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 a) { anchorMin_ = a; }
    void setAnchorMax(Vec2 a) { anchorMax_ = a; }
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void setPivot(Vec2 p) { pivot_ = p; }
    void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
    // Fills the parent, inset by the given margins (left, bottom, right, top).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // The size after anchoring in the current parent.
    Vec2 size() const;
    UiFrame frame() const;

  private:
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
};

}  // namespace engine
