#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One row of the bestiary and library lists: a two-digit number, a name and the button.
class BookListItem : public engine::Behaviour {
  public:
    static constexpr engine::Color SELECTED = {1, 0.92f, 0.016f, 1};
    static constexpr engine::Color UNSELECTED = {1, 1, 1, 1};

    engine::Text* textNo = nullptr;
    engine::Text* textName = nullptr;
    engine::Button* btnSelect = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void selected(bool select);
};
