#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;
class Graphic;
class Text;

// A pressable element. It tints its target graphic (its own graphic unless one is named)
// with the normal, pressed or disabled colour, and calls its listeners when a press on it is
// released on it. Its label is the first Text among its children. A click sound (a resource
// path) plays through the audio service when a click fires, before the listeners run, so a
// listener that leaves the screen does not cut it; a button without listeners stays silent.
class Button : public Component, public PointerHandler {
  public:
    void readFields(const FieldReader& r) override;
    void bind() override;
    void awake() override;

    bool interactable() const override { return interactable_; }
    void setInteractable(bool on);
    bool handlesPress() const override { return true; }
    bool pressed() const { return pressed_ && inside_; }

    int addListener(std::function<void()> f) { return listeners_.add(std::move(f)); }
    void removeListener(int id) { listeners_.remove(id); }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // What a click does, from code (no state check, no sound).
    void click() { listeners_.invoke(); }
    // A press as a player makes it: nothing unless interactable, else the sound, then click().
    void press();
    const std::string& clickSound() const { return clickSound_; }
    float clickVolume() const { return clickVolume_; }
    void setClickSound(std::string path, float volume = 1.0f);
    // The button that the back key (B, Escape), the pause key (start) or the menu key (the
    // pad's back) taps on its screen.
    bool backKey() const { return backKey_; }
    bool pauseKey() const { return pauseKey_; }
    bool menuKey() const { return menuKey_; }
    void setKeys(bool back, bool pause, bool menu = false) {
        backKey_ = back;
        pauseKey_ = pause;
        menuKey_ = menu;
    }

    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    Text* label() const;

    Color normalColor() const { return normal_; }
    Color pressedColor() const { return pressedColor_; }
    Color disabledColor() const { return disabled_; }
    void setColors(Color normal, Color pressed, Color disabled);

    void pointerDown(const UiPointerEvent&) override;
    void pointerInside(bool now) override;
    void pointerUp(const UiPointerEvent&) override;
    void pointerClick(const UiPointerEvent&) override;

  private:
    void refreshTint();
    void playClickSound();

    bool interactable_ = true;
    bool pressed_ = false, inside_ = false;
    bool backKey_ = false, pauseKey_ = false, menuKey_ = false;
    Color normal_ = Color::white();
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
    GameObject* targetRead_ = nullptr;
    Ref<GameObject> targetObject_;
    bool hasTarget_ = false;
    std::string clickSound_;
    float clickVolume_ = 1.0f;
    Listeners<> listeners_;
};

}  // namespace engine
