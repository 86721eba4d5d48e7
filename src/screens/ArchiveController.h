#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "screens/CommonController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The archive (Japanese and Korean): three doors, to the bestiary, the library and the
// trophy list; the trophy door stays shut until hard mode is open.
class ArchiveController : public CommonController {
  public:
    static constexpr float FADE = 0.5f;
    static constexpr engine::Color CLOSED_GREY = {0.5f, 0.5f, 0.5f, 1};

    engine::Button* btnBook = nullptr;
    engine::Button* btnLibrary = nullptr;
    engine::Button* btnTrophy = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Text* textTitle = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void goBook();
    void goDevelop();
    void goTrophy();
    void goBack();

  private:
    void go(const char* scene);
};
