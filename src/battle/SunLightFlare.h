#pragma once

#include "battle/SunLightShooter.h"

// Throws a ring of fifteen bullets every 0.5 s, turning or not; the ring leaves out the
// beam's own direction.
class SunLightFlare : public SunLightShooter {
  public:
    static constexpr int RING_BULLETS = 15;

    void startExe() override;
    void updateExe() override;

    void makeRing();
};
