/*
 * Keeps a button's press state and mirrors it as a tint on a graphic. Pointer events and setters
 * change the flags and then call refreshTint, the one place that picks the state colour. A click
 * goes through press, which checks interactable_, plays the sound and then runs the listeners.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

void Button::readFields(const FieldReader& r) {
    r.read("interactable", interactable_);
    r.read("backKey", backKey_);
    r.read("pauseKey", pauseKey_);
    r.read("menuKey", menuKey_);
    r.read("normalColor", normal_);
    r.read("pressedColor", pressedColor_);
    r.read("disabledColor", disabled_);
    r.readObject("targetGraphic", targetRead_);
    // The locals start from the current settings, so a field that read leaves untouched keeps its
    // value. Going through the setter clamps the volume: 1.5 becomes 1.
    std::string sound = clickSound_;
    float volume = clickVolume_;
    r.read("clickSound", sound);
    r.read("clickVolume", volume);
    setClickSound(std::move(sound), volume);
}

void Button::setClickSound(std::string path, float volume) {
    clickSound_ = std::move(path);
    clickVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Button::bind() {
    // The raw pointer from reading serves only until here, where it is exchanged for a Ref and
    // cleared.
    if (targetRead_) {
        targetObject_ = targetRead_->ref();
        hasTarget_ = true;
    }
    targetRead_ = nullptr;
}

void Button::awake() {
    refreshTint();
}

Graphic* Button::targetGraphic() const {
    // hasTarget_ remembers that a target was named. If that object is gone the result is null, and
    // the button does not fall back to tinting its own graphic.
    GameObject* obj = hasTarget_ ? targetObject_.get() : gameObject();
    return obj ? obj->getComponent<Graphic>() : nullptr;
}

void Button::setTargetGraphic(Graphic* g) {
    // The old graphic gets a white tint first, or it would keep the pressed or disabled colour for
    // good. Passing null returns the button to its own graphic.
    if (Graphic* old = targetGraphic()) old->setStateTint(Color::white());
    hasTarget_ = g && g->gameObject();
    targetObject_ = hasTarget_ ? g->gameObject()->ref() : Ref<GameObject>{};
    refreshTint();
}

Text* Button::label() const {
    for (Transform* t : transform().children()) {
        if (auto* text = t->gameObject()->getComponentInChildren<Text>()) return text;
    }
    return nullptr;
}

void Button::setInteractable(bool on) {
    interactable_ = on;
    // Ends a press in progress, so enabling the button again before the finger lifts does not show
    // it pressed.
    if (!on) pressed_ = false;
    refreshTint();
}

void Button::setColors(Color normal, Color pressed, Color disabled) {
    normal_ = normal;
    pressedColor_ = pressed;
    disabled_ = disabled;
    refreshTint();
}

void Button::refreshTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    // Disabled wins over pressed. Pressed needs both the press and the pointer inside, so dragging
    // off restores the normal colour while pressed_ stays set, and dragging back shows the press
    // again.
    g->setStateTint(!interactable_ ? disabled_ : pressed() ? pressedColor_ : normal_);
}

void Button::pointerDown(const UiPointerEvent&) {
    pressed_ = inside_ = true;
    refreshTint();
}

void Button::pointerInside(bool now) {
    inside_ = now;
    refreshTint();
}

void Button::pointerUp(const UiPointerEvent&) {
    pressed_ = false;
    refreshTint();
}

void Button::pointerClick(const UiPointerEvent&) {
    press();
}

void Button::press() {
    if (!interactable_) return;
    playClickSound();
    click();
}

void Button::playClickSound() {
    // The object check comes before engine(), so a button not attached to an object makes no
    // sound.
    if (clickSound_.empty() || listeners_.size() == 0 || !gameObject()) return;
    if (auto* audio = engine().services().find<AudioSystem>())
        audio->playOnce(clickSound_, clickVolume_);
}

}  // namespace engine
