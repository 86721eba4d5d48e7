#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/ShopItemInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ShopItem;
class StatusPanel;

// The bear's shop: the keeper says his lines one per press, in a cycle, with a link button
// for the lines that carry one; the umbrella rows equip one umbrella or none, stored at once;
// the present button opens the present-code screen on its tenth press.
class ShopController : public engine::Behaviour {
  public:
    static constexpr float BACK_FADE = 1.0f;
    static constexpr float PRESENT_FADE = 0.5f;
    static constexpr int PRESENT_PRESSES = 10;
    static constexpr engine::Color FRAME_EQUIPPED = {1, 0.92f, 0.016f, 1};
    static constexpr engine::Color FRAME_PLAIN = {1, 1, 1, 1};

    StatusPanel* statusPanel = nullptr;
    engine::Image* kuma = nullptr;
    engine::Button* buttonLink = nullptr;
    engine::Button* buttonShopPresent = nullptr;
    engine::Button* buttonAttack = nullptr;
    engine::Button* buttonBack = nullptr;
    engine::Text* textKumaMsg = nullptr;
    engine::Text* textAboutUmb = nullptr;
    std::string shopItemTemplate;
    engine::GameObject* itemList = nullptr;
    // The keeper's pictures: at rest, talking, and pointing at a link.
    std::string kumaIdle, kumaTalk, kumaPoint;

    int presentClickCnt = 0;
    int msgKumaIndex = 0;
    ShopItem* tmpShopItemUmbA = nullptr;
    ShopItem* tmpShopItemUmbB = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void pressKuma();
    void textMsgUpdate(const std::string& msg);
    void changeShopItemUmbA();
    void changeShopItemUmbB();
    void changeShopItemUmbCommon(ShopItem* row, bool equip, std::function<void()> action);
    void changeUmbA_Equip();
    void changeUmbB_Equip();
    void openBrowser(const std::string& url);
    void goPresent();
    void back();

    // What the stored choice is: "A", "B" or "none".
    std::string equippedName();

  private:
    void label();
    void bindControls();
    void createRows();
    ShopItem* createRow(const ShopItemInfo& info);
    void storeEquip(bool a, bool b);
    void squashKuma(const std::string& url);
};
