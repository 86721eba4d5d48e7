#pragma once

#include <string>

#include "data/LangUtils.h"
#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine
namespace services {
struct CloudResult;
}

class StatusPanel;

// The present screen: a code typed in gives a present. The built-in code gives free uses of
// the cross light once per device; codes beginning with "0000" are redeemed on the server,
// each exactly once, and give orbs or continues.
class PresentController : public engine::Behaviour {
  public:
    static constexpr float BACK_FADE = 1.0f;
    static constexpr float GROW_SECONDS = 1.0f;
    static constexpr int YOYAKU_LIGHT_CNT = 10;
    static constexpr const char* YOYAKU_LIGHT = "LightCross";
    static constexpr const char* SERVER_PREFIX = "0000";
    static constexpr const char* REDEEM_FUNCTION = "redeemPresent";
    // What the server answers when no unused present has the code.
    static constexpr const char* NO_PRESENT = "C0002";

    engine::InputField* inputCode = nullptr;
    engine::Text* textMsg = nullptr;
    engine::GameObject* imagePresent = nullptr;
    StatusPanel* statusPanel = nullptr;
    engine::Button* btnOk = nullptr;
    engine::Button* btnBack = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void inputOk();
    void checkServerCode(const std::string& code);
    // Grants what a redeemed present of this type gives (nothing for an unknown type).
    void grantPresent(const std::string& type);
    void goBack();

  private:
    void labelScreen();
    void bindControls();
    void giveYoyaku(const std::string& code);
    void redeemed(const services::CloudResult& r);
    void showMsg(LangUtils::KEY key);
};
