#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of the trophy list: the cup, the title and description, and a mark per chapter
// that meets the trophy.
class TrophyListItem : public engine::Behaviour {
  public:
    engine::Image* imgTrophy = nullptr;
    engine::Text* textTitle = nullptr;
    engine::Text* textDetail = nullptr;
    engine::Button* btnSelect = nullptr;
    std::vector<engine::GameObject*> trophyClearImageList;  // in chapter order

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
};
