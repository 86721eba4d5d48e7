#pragma once

#include "battle/FlashLimiter.h"
#include "engine/Math.h"

class MainController;

// What dying and attacking enemies ask of the battle screen: orbs and moons flying to the
// sun, the camera shakes and the lightning flash. Owns the battle's flash budget, which every
// flashing effect asks before it flashes.
class BattleEffects {
  public:
    explicit BattleEffects(MainController& director);

    void dropMoney(int drop, engine::Vec3 posi);
    void dropMoon(int drop, engine::Vec3 posi);
    void moveCameraForDelete();
    void moveCameraForShake();
    void moveCameraForShakeSmall();
    // The lightning shows for this long (scaled seconds).
    static constexpr float SHOW_SECONDS = 0.5f;
    void effectThunder();

    FlashLimiter& flashLimiter() { return flashes_; }

  private:
    engine::Vec3 sunPosition() const;

    MainController& director_;
    FlashLimiter flashes_;
};
