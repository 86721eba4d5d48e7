#pragma once

#include "screens/CommonController.h"

namespace engine {
class GameObject;
}

// The stop between a finished battle and chapter select: a black panel over the picture,
// then chapter select.
class InterAdController : public CommonController {
  public:
    static constexpr float FADE = 0.5f;

    engine::GameObject* blackPanel = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void goChapter();
};
