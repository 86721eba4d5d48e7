#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;

// A value between min and max shown by a fill element growing from the left: by width
// (the fill's right anchor follows the value; give it anchors 0..1 and size 0) or by scale
// (the fill's x scale follows; give it a left pivot). Life bars switch interaction off;
// interactive sliders take the value from the pointer's x, and a pad steps them. Release
// listeners hear the value once it is let go: the pointer lifted, or after each step.
class Slider : public Component, public PointerHandler {
  public:
    enum class FillMode { Width, Scale };

    void readFields(const FieldReader& r) override;
    void bind() override;
    void awake() override { apply(); }

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); listeners hear of real changes.
    void setValue(float v, bool notify = true);
    // 0..1 within the range.
    float normalizedValue() const;
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);

    GameObject* fill() const { return fill_.get(); }
    void setFill(GameObject* f, FillMode mode = FillMode::Width);
    FillMode fillMode() const { return mode_; }

    bool interactable() const override { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    int addListener(std::function<void(float)> f) { return listeners_.add(std::move(f)); }
    int addReleaseListener(std::function<void(float)> f) { return releases_.add(std::move(f)); }
    void removeAllListeners() {
        listeners_.clear();
        releases_.clear();
    }

    // One whole number with wholeNumbers, else a tenth of the range.
    float stepSize() const;
    // Moves one step up (direction > 0) or down, then lets go; nothing when not interactable.
    void step(int direction);

    bool handlesPress() const override { return true; }
    bool handlesDrag() const override { return true; }
    void pointerDown(const UiPointerEvent& e) override { follow(e); }
    void drag(const UiPointerEvent& e) override { follow(e); }
    void pointerUp(const UiPointerEvent&) override;

  private:
    void apply();
    void follow(const UiPointerEvent& e);

    float min_ = 0, max_ = 1, value_ = 1;
    bool whole_ = false, interactable_ = true;
    FillMode mode_ = FillMode::Width;
    GameObject* fillRead_ = nullptr;
    Ref<GameObject> fill_;
    Listeners<float> listeners_, releases_;
};

}  // namespace engine
