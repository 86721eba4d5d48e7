#pragma once

#include "engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// After a lost battle with stored continues left: spend one and walk on from the checkpoint,
// or rest (the interstitial screen), or share the defeat.
class ContinueController : public engine::Behaviour {
  public:
    static constexpr float FADE = 1.0f;

    engine::Text* textContinueCnt = nullptr;
    engine::Text* textMsg = nullptr;
    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;
    engine::Button* btnShare = nullptr;
    bool doubleTap = false;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void goContinue();
    void goBack();
    void share();
};
