#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class MailItem;

// The news screen: the news items of the player's language and platform, newest first, each
// with its link; links to the review page, the privacy policy, the about screen and the makers'
// other apps; and the first-time push registration.
class MailController : public engine::Behaviour {
  public:
    static constexpr float BACK_FADE = 1.0f;
    static constexpr float ABOUT_FADE = 0.5f;

    engine::Text* textMsg = nullptr;
    engine::Text* textVersion = nullptr;
    engine::Text* textApp = nullptr;
    engine::GameObject* scrollView = nullptr;
    engine::GameObject* contents = nullptr;
    std::string preMailItem;
    engine::Button* btnAbout = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Button* btnReview = nullptr;
    engine::Button* btnPolicy = nullptr;
    // Its child buttons are the other apps, each named by its tag.
    engine::GameObject* apps = nullptr;

    std::vector<MailItem*> mailItemList;
    bool pushEventAdd = false;

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void onDestroy() override;

    void getMailList();
    void createMailList(const nlohmann::json& list);
    void setPushEvent();
    void removePushEvent();
    void openBrowser(const std::string& url);
    void goBack();
    void goAbout();
    void goReview();
    void goPolicy();
    void goApp(const std::string& tag);
    void OnTokenReceived(const std::string& token);

  private:
    void labelScreen();
    void bindControls();
    void mailAnswered(const nlohmann::json& list);
    bool addMailItem(const nlohmann::json& item, bool first);
    MailItem* createRow(const std::string& msg, const std::string& url);
    void fitContents();
};
