#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/DesignSize.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;

// A vertical scroll view: a content element taller than its viewport (the view itself
// unless one is named; give the viewport a RectMask to clip) moves up and down by drag, with
// inertia after release, and by the mouse wheel. The position is clamped to the content's
// ends. normalizedPosition is 1 with the content's top at the viewport's top, 0 with its
// bottom at the viewport's bottom. Runs on unscaled time, so it scrolls in a paused game.
class ScrollView : public Behaviour, public PointerHandler {
  public:
    void readFields(const FieldReader& r) override;
    void bind() override;
    void start() override;
    void update() override;

    GameObject* content() const { return content_.get(); }
    void setContent(GameObject* c);
    GameObject* viewport() const;
    void setViewport(GameObject* v);

    float normalizedPosition() const;
    void setNormalizedPosition(float n);
    // Scrolls the least that shows the screen rectangle whole (its top when taller than the
    // viewport); a rectangle already in view stays where it is.
    void scrollIntoView(const DesignRect& r);
    // Pixels the content's top stands above the viewport's top, 0..maxOffset().
    float offset() const { return measure().offset; }
    float maxOffset() const { return measure().overflow; }
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // Share of velocity left after one second of coasting.
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float r) { deceleration_ = r; }
    // Pixels one wheel notch moves.
    float scrollSensitivity() const { return sensitivity_; }
    void setScrollSensitivity(float px) { sensitivity_ = px; }

    int addListener(std::function<void(float)> f) { return listeners_.add(std::move(f)); }
    void removeAllListeners() { listeners_.clear(); }

    bool handlesDrag() const override { return true; }
    bool handlesScroll() const override { return true; }
    void beginDrag(const UiPointerEvent& e) override;
    void drag(const UiPointerEvent& e) override;
    void endDrag(const UiPointerEvent& e) override;
    void scroll(const UiPointerEvent& e, float notches) override;

  private:
    struct Metrics {
        float offset = 0, overflow = 0, pixelsPerUnit = 1;
        bool valid = false;
    };
    Metrics measure() const;
    void setOffset(float px);

    GameObject* contentRead_ = nullptr;
    GameObject* viewportRead_ = nullptr;
    Ref<GameObject> content_, viewport_;
    bool inertia_ = true, dragging_ = false;
    float deceleration_ = 0.135f, sensitivity_ = 40.0f;
    float startNormalized_ = -1;
    float velocity_ = 0, dragStartOffset_ = 0, dragStartY_ = 0, lastOffset_ = 0;
    Listeners<float> listeners_;
};

}  // namespace engine
