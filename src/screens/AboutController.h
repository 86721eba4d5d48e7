#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class LinkItem;

// The credits: who made the music, the laces, the game and its words, the fonts, and the
// libraries and tools it is built with, each with a link; and the app's version.
class AboutController : public engine::Behaviour {
  public:
    static constexpr float BACK_FADE = 1.0f;
    static constexpr float EPILOGUE_FADE = 0.5f;
    static constexpr const char* CREDIT_LIST_PATH = "About/creditList";

    LinkItem* linkItemSound = nullptr;
    LinkItem* linkItemLace = nullptr;
    LinkItem* linkItemTeam = nullptr;
    LinkItem* linkItemLang = nullptr;
    LinkItem* linkItemLangKorea = nullptr;
    LinkItem* linkItemLangChina = nullptr;
    LinkItem* linkItemFont1 = nullptr;
    LinkItem* linkItemFont2 = nullptr;
    engine::Text* textAppVersion = nullptr;
    engine::Button* btnEnding = nullptr;
    engine::Button* btnBack = nullptr;
    // Where the library and tool rows go, and the row they are made from.
    engine::GameObject* itemList = nullptr;
    std::string linkItemTemplate;

    void readFields(const engine::FieldReader& r) override;
    void start() override;

    void goBack();
    void goEpilogue();

  private:
    void setupKeyRows();
    void setupListRows();
    LinkItem* createRow();
    void fitList();
};
