#pragma once

#include "engine/Component.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
}  // namespace engine

// Settings: the language (stored and loaded at once; this screen's own labels follow it
// straight away) and the privacy-policy link. The layout keeps an empty group, "More",
// below the language for the settings the game does not have yet (sound volume, reduced
// flashing).
class ConfigController : public engine::Behaviour {
  public:
    static constexpr float BACK_FADE = 1.0f;

    engine::Dropdown* dropDownLang = nullptr;
    engine::GameObject* ConfigLanguage = nullptr;
    engine::Button* btnPrivacy = nullptr;
    engine::Button* btnBack = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void OnValueChanged(int index);
    void goBack();
    void goPrivacy();

  private:
    void fillLanguages();
    void relabel();
};
