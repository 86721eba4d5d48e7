/*
 * Scrolls by moving the content element's local position; the offset is not stored but measured
 * from the screen rectangles each time. Drag, wheel, coasting and the position setters all pass
 * through setOffset, which clamps, moves the content and tells the listeners. update() samples the
 * offset during a drag to estimate a velocity and, after release, lets that velocity decay.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/ui/UiFrame.h"

namespace engine {

void ScrollView::readFields(const FieldReader& r) {
    r.readObject("content", contentRead_);
    r.readObject("viewport", viewportRead_);
    r.read("inertia", inertia_);
    r.read("decelerationRate", deceleration_);
    r.read("scrollSensitivity", sensitivity_);
    r.read("normalizedPosition", startNormalized_);
}

void ScrollView::bind() {
    if (contentRead_) setContent(contentRead_);
    if (viewportRead_) setViewport(viewportRead_);
    contentRead_ = viewportRead_ = nullptr;
}

void ScrollView::start() {
    // A negative start value, the default, leaves the content where it was placed.
    if (startNormalized_ >= 0) setNormalizedPosition(startNormalized_);
    lastOffset_ = offset();
}

void ScrollView::setContent(GameObject* c) {
    content_ = c ? c->ref() : Ref<GameObject>{};
}

void ScrollView::setViewport(GameObject* v) {
    viewport_ = v ? v->ref() : Ref<GameObject>{};
}

GameObject* ScrollView::viewport() const {
    GameObject* v = viewport_.get();
    return v ? v : gameObject();
}

ScrollView::Metrics ScrollView::measure() const {
    Metrics m;
    GameObject* c = content();
    if (!c || !viewport()) return m;
    DesignRect view = UiFrame::of(*viewport()).screenRect();
    DesignRect body = UiFrame::of(*c).screenRect();
    // Screen y runs down: a viewport top at 100 and a content top at 60 give an offset of 40.
    m.offset = view.y - body.y;
    m.overflow = std::max(0.0f, body.h - view.h);
    const Transform* parent = c->transform().parent();
    if (parent) {
        // The parent's scale converts screen pixels to the units of the content's local position;
        // the floor avoids dividing by zero.
        Vec2 axis = UiFrame::of(*parent->gameObject()).toScreen.axisY;
        m.pixelsPerUnit = std::max(axis.length(), 1e-6f);
    }
    m.valid = true;
    return m;
}

void ScrollView::setOffset(float px) {
    Metrics m = measure();
    if (!m.valid) return;
    float target = std::clamp(px, 0.0f, m.overflow);
    // Pushing against an end, or a tiny change, neither moves the content nor calls the listeners.
    if (std::fabs(target - m.offset) < 1e-4f) return;
    Transform& t = content()->transform();
    Vec3 p = t.localPosition();
    // Screen y runs down, the element's y up: raising the content raises its offset.
    t.setLocalPosition({p.x, p.y + (target - m.offset) / m.pixelsPerUnit, p.z});
    listeners_.invoke(normalizedPosition());
}

float ScrollView::normalizedPosition() const {
    Metrics m = measure();
    // Content that fits its viewport reports the top.
    if (!m.valid || m.overflow <= 0) return 1;
    return 1 - std::clamp(m.offset / m.overflow, 0.0f, 1.0f);
}

void ScrollView::setNormalizedPosition(float n) {
    velocity_ = 0;
    setOffset((1 - std::clamp(n, 0.0f, 1.0f)) * maxOffset());
}

void ScrollView::scrollIntoView(const DesignRect& r) {
    GameObject* v = viewport();
    if (!v) return;
    DesignRect view = UiFrame::of(*v).screenRect();
    float shift = 0;
    // With a viewport from 100 to 400, a rectangle from 380 to 430 gives a shift of 30.
    if (r.y + r.h > view.y + view.h) shift = r.y + r.h - (view.y + view.h);
    // Checked second so the top wins: a rectangle too tall for the viewport is aligned by its top
    // edge.
    if (r.y + shift < view.y) shift = r.y - view.y;
    if (shift == 0) return;
    velocity_ = 0;
    setOffset(offset() + shift);
}

void ScrollView::beginDrag(const UiPointerEvent& e) {
    dragging_ = true;
    velocity_ = 0;
    // Resetting lastOffset_ keeps movement from before the drag out of the first velocity sample.
    dragStartOffset_ = lastOffset_ = offset();
    dragStartY_ = e.position.y;
}

void ScrollView::drag(const UiPointerEvent& e) {
    // Measured from where the drag began, not added up per event. Moving up from y 300 to 270
    // raises the offset by 30.
    setOffset(dragStartOffset_ - (e.position.y - dragStartY_));
}

void ScrollView::endDrag(const UiPointerEvent&) {
    dragging_ = false;
    if (!inertia_) velocity_ = 0;
}

void ScrollView::scroll(const UiPointerEvent&, float notches) {
    velocity_ = 0;
    setOffset(offset() - notches * sensitivity_);
}

void ScrollView::update() {
    float dt = engine().time().unscaledDeltaTime();
    // The velocity below divides by the frame time.
    if (dt <= 0) return;
    float now = offset();
    if (dragging_) {
        // Smoothed so the last few frames of the drag set the throw, not a single jitter.
        velocity_ = lerp(velocity_, (now - lastOffset_) / dt, std::min(1.0f, dt * 10));
    } else if (velocity_ != 0) {
        // Raising to dt makes the decay independent of frame rate: at 0.135, 1000 pixels a second
        // falls to 135 after one second.
        velocity_ *= std::pow(deceleration_, dt);
        if (std::fabs(velocity_) < 1) velocity_ = 0;
        float target = now + velocity_ * dt;
        // Reaching either end stops the coasting; setOffset then clamps the last step.
        if (target <= 0 || target >= maxOffset()) velocity_ = 0;
        setOffset(target);
        // Read back because the clamp may have shortened the move.
        now = offset();
    }
    lastOffset_ = now;
}

}  // namespace engine
