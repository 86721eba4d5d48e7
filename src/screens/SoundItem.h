#pragma once

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// One row of the music room: number, title, the mark of the playing track and the button.
class SoundItem : public engine::Behaviour {
  public:
    engine::Text* textNo = nullptr;
    engine::Text* textTitle = nullptr;
    engine::GameObject* imgSelect = nullptr;
    engine::Button* btnSelect = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void setSelected(bool on);
};
