#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One row of the chapter list: the chapter's number and title, and the button that selects it.
class ChapterListItem : public engine::Behaviour {
  public:
    static constexpr engine::Color SELECTED = {1, 1, 1, 1};
    static constexpr engine::Color UNSELECTED = {0.729f, 0.831f, 1.0f, 1.0f};

    engine::Text* textChapter = nullptr;
    engine::Text* textTitle = nullptr;
    engine::Button* btnSelect = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void start() override;
    void selectChapter(bool select);
};
