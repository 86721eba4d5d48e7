#pragma once

#include "battle/SunLightShooter.h"

// Fires three bullets, fanned around the beam, every 0.25 s while the sun may turn.
class SunLight3way : public SunLightShooter {
  public:
    void startExe() override;
    void updateExe() override;

    void makeBullet(int rotate, float scale);
};
