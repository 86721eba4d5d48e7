#pragma once

#include <string>

#include "data/Trophies.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class TrophyListItem;

// The trophy list: every trophy of the current language judged afresh against the stored
// chapter results, a mark per chapter that meets it, the won/shown count, and a share of a
// screenshot of the list.
class TrophyController : public engine::Behaviour {
  public:
    static inline const std::string TROPHY_ON = "Textures/Trophy/trophy_on";
    static inline const std::string TROPHY_OFF = "Textures/Trophy/trophy_off";
    static inline const std::string SHARE_IMAGE = "brellith_trophy.png";
    static constexpr engine::Color CUP_WON = {1, 1, 1, 1};
    static constexpr engine::Color CUP_DIM = {1, 1, 1, 0.5f};
    static constexpr float BUTTON_SCALE_TIME = 0.1f;
    static constexpr float SHARE_WAIT = 2.0f;
    static constexpr float BACK_FADE = 0.5f;

    engine::GameObject* contents = nullptr;
    std::string preTrophyListItem;
    engine::Text* textStatus = nullptr;
    engine::Text* textTitle = nullptr;
    engine::Button* btnShare = nullptr;
    engine::Button* btnBack = nullptr;

    Trophies trophies;
    int wonCount = 0;
    int shownCount = 0;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void goShare();
    void goBack();
    void deleteAllChildren(engine::GameObject* container);
    std::string shareText();

  private:
    void buildList();
    void addRow(int index, const TrophyInfo& trophy);
    bool judge(TrophyListItem* row, const TrophyInfo& trophy);
    std::string capture();
};
