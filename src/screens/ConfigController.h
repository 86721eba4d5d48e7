#pragma once

#include "engine/Component.h"

namespace engine {
class AudioSource;
class Button;
class Dropdown;
class GameObject;
class Slider;
}  // namespace engine

// Settings: the language (stored and loaded at once; this screen's own labels follow it
// straight away), reduced flashing (a toggle, stored at once, read when a battle starts), the
// music and sound volumes (sliders in steps; the sound follows while a slider moves, the value
// is stored when it is let go, and the sound slider then clicks at its new level) and the
// privacy-policy link.
class ConfigController : public engine::Behaviour {
  public:
    static constexpr float BACK_FADE = 1.0f;

    engine::Dropdown* dropDownLang = nullptr;
    engine::GameObject* ConfigLanguage = nullptr;
    engine::Button* btnPrivacy = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Button* btnFlash = nullptr;
    engine::GameObject* flashOn = nullptr;   // the toggle's "on" text
    engine::GameObject* flashOff = nullptr;  // and its "off" text
    engine::Slider* sliderBgm = nullptr;
    engine::Slider* sliderSe = nullptr;
    engine::AudioSource* seButton = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void OnValueChanged(int index);
    void toggleFlash();
    // A volume slider let go at `steps`.
    void storeVolumeBgm(int steps);
    void storeVolumeSe(int steps);
    void goBack();
    void goPrivacy();

  private:
    void fillLanguages();
    void relabel();
    void showFlash(bool on);
    void setUpVolumes();
};
