#pragma once

#include "engine/Component.h"

namespace engine {
class AudioSource;
class Button;
class Dropdown;
class GameObject;
}  // namespace engine

// Settings: the language (stored and loaded at once; this screen's own labels follow it
// straight away), reduced flashing (a toggle, stored at once, read when a battle starts) and the
// privacy-policy link. The "More" group keeps a row for the sound volumes the game does not
// have yet.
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
    engine::AudioSource* seButton = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void OnValueChanged(int index);
    void toggleFlash();
    void goBack();
    void goPrivacy();

  private:
    void fillLanguages();
    void relabel();
    void showFlash(bool on);
};
