/*
 * Keeps a number inside a range and mirrors it into a fill element. Changes from code, pointer and
 * pad all end in setValue, which clamps, stores, updates the fill through apply and then tells the
 * value listeners. Release listeners are a separate list, called by pointerUp and step whether or
 * not the value moved.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/device/Log.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Slider::readFields(const FieldReader& r) {
    r.read("minValue", min_);
    r.read("maxValue", max_);
    r.read("value", value_);
    r.read("wholeNumbers", whole_);
    r.read("interactable", interactable_);
    r.readObject("fill", fillRead_);
    std::string mode;
    if (r.read("fillMode", mode)) {
        if (mode == "Scale")
            mode_ = FillMode::Scale;
        else if (mode != "Width")
            Log::line(r.where() + ".fillMode: unknown " + mode);
    }
    // Runs once all fields are in, so the value is clamped against the final range; listeners are
    // not told.
    setRange(min_, max_);
}

void Slider::bind() {
    // The raw pointer is only a hand-over from readFields; clearing it means a repeated bind keeps
    // a fill set later by setFill.
    if (fillRead_) fill_ = fillRead_->ref();
    fillRead_ = nullptr;
    apply();
}

void Slider::setRange(float min, float max) {
    min_ = min;
    // A max below min collapses the range, so (5, 2) becomes 5..5; std::clamp requires low not
    // above high.
    max_ = std::max(min, max);
    setValue(value_, false);
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    setValue(value_, false);
}

void Slider::setValue(float v, bool notify) {
    // NaN would pass through std::clamp unchanged, and infinities of either sign also land on min.
    if (!std::isfinite(v)) v = min_;
    v = std::clamp(v, min_, max_);
    if (whole_) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Needed even for an unchanged value: 5 in 0..10 fills half, but after setRange(0, 20) only a
    // quarter.
    apply();
    if (changed && notify) listeners_.invoke(value_);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::setFill(GameObject* f, FillMode mode) {
    fill_ = f ? f->ref() : Ref<GameObject>{};
    mode_ = mode;
    apply();
}

void Slider::apply() {
    GameObject* f = fill_.get();
    if (!f) return;
    float t = normalizedValue();
    if (mode_ == FillMode::Scale) {
        Vec3 s = f->transform().localScale();
        f->transform().setLocalScale({t, s.y, s.z});
    } else if (auto* r = f->getComponent<UiRect>()) {
        r->setAnchorMax({t, r->anchorMax().y});
    }
}

void Slider::follow(const UiPointerEvent& e) {
    if (!interactable_) return;
    UiFrame frame = UiFrame::of(*gameObject());
    if (frame.w <= 0) return;
    // frame.x is the left edge relative to the pivot: with width 200 and x -100, a local x of 50
    // gives 150 / 200 = 0.75.
    float t = std::clamp((frame.toLocal(e.position).x - frame.x) / frame.w, 0.0f, 1.0f);
    setValue(lerp(min_, max_, t));
}

}  // namespace engine

namespace engine {

float Slider::stepSize() const {
    return whole_ ? 1.0f : (max_ - min_) / 10.0f;
}

void Slider::step(int direction) {
    if (!interactable_ || direction == 0) return;
    // At either end the clamp leaves the value as it was, so value listeners stay silent while
    // release listeners still hear.
    setValue(value_ + (direction > 0 ? stepSize() : -stepSize()));
    releases_.invoke(value_);
}

void Slider::pointerUp(const UiPointerEvent&) {
    if (interactable_) releases_.invoke(value_);
}

}  // namespace engine
