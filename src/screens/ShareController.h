#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class Image;
namespace tween {
class Sequence;
}
}  // namespace engine

// The cleared game's picture, to share or to leave: after a first clear the hard-mode
// message, else chapter select.
class ShareController : public engine::Behaviour {
  public:
    static constexpr float FADE = 1.0f;
    static constexpr const char* IMAGE_FILE = "image.png";

    engine::Image* imageNormal = nullptr;
    engine::Image* imageHard = nullptr;
    engine::Button* btnShare = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Image* imageText = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void share();
    void back();

  private:
    void openShareSheet();
    void scaleButtons(engine::tween::Sequence& seq, float scale, float seconds);

    std::string capturedImage_;
};
