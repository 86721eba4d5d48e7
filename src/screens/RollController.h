#pragma once

#include "data/RollList.h"
#include "engine/Component.h"
#include "engine/CountTimer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The credits: each entry of the roll list for its own time, then the ending.
class RollController : public engine::Behaviour {
  public:
    static constexpr float ENDING_FADE = 1.0f;
    static constexpr float NEVER = 99999.0f;

    engine::Text* text = nullptr;
    engine::Text* textName = nullptr;
    engine::Image* image = nullptr;
    RollList rollList;
    int index = 0;
    engine::CountTimer ctEnding{0};

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void update() override;

    void showRoll(const RollInfo& info);
    void goEnding();
    static std::string getRollImgNormal(const RollInfo& info);
    static std::string getRollImgHard(const RollInfo& info);
};
