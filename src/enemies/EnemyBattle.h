#pragma once

#include "data/EventEnemy.h"
#include "engine/Math.h"

class Enemy;
class FlashLimiter;

// What an enemy asks of the battle it fights in. In the game the battle director answers
// (EnemyBattleLink, a component the enemy makes by this name); a test can answer with its own
// by setting it as an engine service.
class EnemyBattle {
  public:
    static constexpr const char* LINK_TYPE_NAME = "EnemyBattleLink";

    enum class Sound { Delete, Damage, Thunder, MoonSleep, Hit };

    virtual ~EnemyBattle() = default;

    // A new enemy of that kind at a world position, not yet started (null if it failed).
    virtual Enemy* createEnemy(EventEnemy::EnemyId id, engine::Vec3 posi) = 0;
    virtual void dropMoney(int amount, engine::Vec3 posi) = 0;
    virtual void dropMoon(int count, engine::Vec3 posi) = 0;
    virtual void moveCameraForDelete() = 0;
    virtual void moveCameraForShake() = 0;
    virtual void moveCameraForShakeSmall() = 0;
    virtual void playSound(Sound sound) = 0;
    virtual void addDamageToSun(float seconds) = 0;
    virtual void effectThunder() = 0;
    // The battle's flash budget, which an enemy's own flashes ask; null: flash freely.
    virtual FlashLimiter* flashLimiter() { return nullptr; }

    // The girl: her contact flag, carrying her off and letting her go again.
    virtual void setGirlContact(bool touched) = 0;
    virtual void carryGirl(Enemy& carrier) = 0;
    virtual void releaseGirl(Enemy& carrier) = 0;
    // Hurts her whether or not she holds her umbrella (the automaton's shock wave).
    virtual void forceDamageGirl(int damage) = 0;
};
