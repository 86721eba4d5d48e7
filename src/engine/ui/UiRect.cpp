/*
 * Loads a UI element's anchors, pivot and size, and turns margins into those values. The position
 * has no field here: it lives in the transform's local position, while sizes are worked out by
 * UiFrame on each call.
 */
#include "engine/ui/UiRect.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/ui/UiFrame.h"

namespace engine {

void UiRect::readFields(const FieldReader& r) {
    r.read("anchorMin", anchorMin_);
    r.read("anchorMax", anchorMax_);
    r.read("pivot", pivot_);
    r.read("size", sizeDelta_);
    // Read after "size" into the same field, so when both keys are given this one wins.
    r.read("sizeDelta", sizeDelta_);
    if (r.has("anchoredPosition")) {
        Vec2 p;
        r.read("anchoredPosition", p);
        setAnchoredPosition(p);
    }
}

void UiRect::stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // Margins of 10 left and 30 right give a width 40 less than the parent's and, with pivot 0.5,
    // an x of 10 - 40 * 0.5 = -10. The pivot is read now, so set it before calling this.
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // The pivot point moves with the margins so the rect lands exactly inside them.
    setAnchoredPosition({left - (left + right) * pivot_.x, bottom - (bottom + top) * pivot_.y});
}

Vec2 UiRect::anchoredPosition() const {
    return transform().localPosition().xy();
}

void UiRect::setAnchoredPosition(Vec2 p) {
    // Only x and y are replaced; the transform keeps its z.
    Vec3 lp = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, lp.z});
}

Vec2 UiRect::size() const {
    UiFrame f = frame();
    return {f.w, f.h};
}

UiFrame UiRect::frame() const {
    return UiFrame::of(*gameObject());
}

}  // namespace engine
