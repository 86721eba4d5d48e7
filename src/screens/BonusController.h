#pragma once

#include "engine/Component.h"
#include "engine/CountTimer.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The timed bonus: its caption for a few seconds, then the bonus time is stamped and chapter
// select opens.
class BonusController : public engine::Behaviour {
  public:
    static constexpr float FADE = 0.5f;
    static constexpr float SHOW_SECONDS = 3.0f;

    engine::GameObject* panelOver = nullptr;
    engine::Text* textHeader = nullptr;
    engine::Text* textMsg = nullptr;
    engine::Button* btnOk = nullptr;
    engine::Button* btnBack = nullptr;

    engine::CountTimer ctReward{SHOW_SECONDS};

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void update() override;

    void goChapter();
};
