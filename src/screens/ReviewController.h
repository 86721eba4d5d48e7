#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// Asks the player to rate the app in the store. The store page opens and the screen stays;
// no goes back to chapter select. On iOS the system asks by itself, so the screen covers
// its picture and goes straight back.
class ReviewController : public engine::Behaviour {
  public:
    static constexpr float FADE = 1.0f;

    engine::Button* btnReview = nullptr;
    engine::Button* btnCancel = nullptr;
    engine::Text* textMsg = nullptr;
    engine::GameObject* imgOver = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void goReview();
    void goChapter();

    // Whether the request is skipped on this platform (AppInfo's name).
    static bool skipsOn(const std::string& platform);
};
