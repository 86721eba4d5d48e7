#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Button;
class Text;
}  // namespace engine

class GameState;
class LightItem;
class MainController;
struct LightInfo;

// The light panel: lists the five lights with their prices, shows the chosen one's
// details, and pays for and equips it.
class LightPanel : public engine::Behaviour {
  public:
    MainController* mainController = nullptr;
    engine::Text* textExplain = nullptr;
    engine::Text* textLightName = nullptr;
    engine::Text* textLightDetail = nullptr;
    std::string preItemLight;
    engine::GameObject* contentsLight = nullptr;
    engine::Button* buttonOpen = nullptr;
    engine::Button* btnCancel = nullptr;  // the panel's back control
    engine::Text* textBalance = nullptr;  // the orbs the player has, as a plain number
    engine::Text* textReason = nullptr;   // why the open button is greyed
    std::shared_ptr<LightInfo> selectLightInfo;
    LightItem* selectLightItem = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void reload();
    void selectSunLight(int index, LightItem* lightItem);
    void openLight();
    void close();
    void cancel();
    std::string getLightNameWithLang(const std::string& id) const;
    std::string getLightDetailWithLang(const std::string& id) const;
    void changeButtonAndTextColor(engine::Color c);
    // The light lesson: one free use of the cheapest paid light, topped up (never piled up) so
    // the player can try the button whatever the orbs; replays of the lesson give no more.
    static void giftCheapLight(GameState& state);
    // The balance line and, while the selection cannot be paid, the reason.
    void showBalance(bool affordable, int price);
};
