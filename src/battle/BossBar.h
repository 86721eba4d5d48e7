#pragma once

#include <string>

#include "data/EventEnemy.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Enemy;
class MainController;

// The current boss's life, as one long bar across the top of the field with its name: a boss
// is the whole screen's business, and its own small bar beside the girl's read as hers. While
// a boss is shown here its bar over its head stays hidden. Only reads the fight. Template
// fields: "mainController", "frame" (shown while there is a boss), "fill" (scaled from the
// left by the share of life), "name" (text).
class BossBar : public engine::Behaviour {
  public:
    MainController* mainController = nullptr;
    engine::GameObject* frame = nullptr;
    engine::GameObject* fill = nullptr;
    engine::Text* name = nullptr;

    // The text key of a boss's name; empty for creatures that are no boss.
    static std::string nameKey(EventEnemy::EnemyId id);

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void update() override;

  private:
    void adopt(Enemy& boss);

    const Enemy* shown_ = nullptr;
};
