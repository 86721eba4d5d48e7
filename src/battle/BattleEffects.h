#pragma once

#include "engine/Math.h"

class MainController;

// What dying and attacking enemies ask of the battle screen: orbs and moons flying to the
// sun, the camera shakes and the lightning flash.
class BattleEffects {
  public:
    explicit BattleEffects(MainController& director);

    void dropMoney(int drop, engine::Vec3 posi);
    void dropMoon(int drop, engine::Vec3 posi);
    void moveCameraForDelete();
    void moveCameraForShake();
    void moveCameraForShakeSmall();
    void effectThunder();

  private:
    engine::Vec3 sunPosition() const;

    MainController& director_;
};
