#pragma once

#include "engine/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One row of the light panel: the lace picture as the row's button, and the price.
class LightItem : public engine::Behaviour {
  public:
    engine::Text* textMoney = nullptr;
    engine::Image* laceImage = nullptr;
    engine::Image* moneyImage = nullptr;
    engine::Button* btnLace = nullptr;

    void readFields(const engine::FieldReader& r) override;
};
