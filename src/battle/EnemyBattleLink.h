#pragma once

#include "battle/HitSoundLimiter.h"
#include "enemies/EnemyBattle.h"
#include "engine/Component.h"

class MainController;

// The battle as the director offers it, reached through the enemy's `mainController` on the same
// object. Every call is a no-op while the enemy has no director.
class EnemyBattleLink : public engine::Component, public EnemyBattle {
  public:
    static constexpr const char* TYPE_NAME = EnemyBattle::LINK_TYPE_NAME;

    Enemy* createEnemy(EventEnemy::EnemyId id, engine::Vec3 posi) override;
    void dropMoney(int amount, engine::Vec3 posi) override;
    void dropMoon(int count, engine::Vec3 posi) override;
    void moveCameraForDelete() override;
    void moveCameraForShake() override;
    void moveCameraForShakeSmall() override;
    void playSound(Sound sound) override;
    void addDamageToSun(float seconds) override;
    void effectThunder() override;
    FlashLimiter* flashLimiter() override;
    void setGirlContact(bool touched) override;
    void carryGirl(Enemy& carrier) override;
    void releaseGirl(Enemy& carrier) override;
    void forceDamageGirl(int damage) override;

  private:
    MainController* director() const;

    HitSoundLimiter hits_;
};
