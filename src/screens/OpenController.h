#pragma once

#include "engine/Component.h"

namespace engine {
class Text;
}

// The message that hard mode is open, after the first clear of the last story chapter; then on
// to the review request or chapter select.
class OpenController : public engine::Behaviour {
  public:
    static constexpr float FADE = 1.0f;

    engine::Text* textMsg = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void goChapter();
    void goReview();

  private:
    void leave();
};
