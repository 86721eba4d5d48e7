#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One umbrella row of the shop: its name, detail, picture, the equip toggle and the frame
// that turns yellow while the umbrella is carried.
class ShopItem : public engine::Behaviour {
  public:
    static constexpr const char* FRAME_NAME = "ImageFrame";

    engine::Text* textName = nullptr;
    engine::Text* textDetail = nullptr;
    engine::Image* image = nullptr;
    engine::Button* btnChange = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    // The row's frame picture, found by name among its children.
    engine::Image* frame() const;
    void setFrameColor(engine::Color c);
};
