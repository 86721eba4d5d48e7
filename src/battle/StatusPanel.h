#pragma once

#include "engine/Component.h"

namespace engine {
class Text;
}

// The strip at the top of the battle and several screens: chapter, orbs and continues.
class StatusPanel : public engine::Behaviour {
  public:
    engine::Text* textChapter = nullptr;
    engine::Text* textMoney = nullptr;
    engine::Text* textLife = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void start() override;

    void updateTextMoney() { updateTextMoneyAnime(false); }
    void updateTextMoneyAnime(bool anime);
    void updateTextLife() { updateTextLifeAnime(false); }
    void updateTextLifeAnime(bool anime);
};
