#pragma once

#include <string>

#include "battle/SunLight.h"

// Throws a ring of fifteen bullets every 0.5 s, turning or not; the ring leaves out the
// beam's own direction.
class SunLightFlare : public SunLight {
  public:
    static constexpr int RING_BULLETS = 15;

    std::string ballet;  // bullet template
    engine::CountTimer ctBallet;

    void readFields(const engine::FieldReader& r) override;
    void startExe() override;
    void updateExe() override;
    void updateStopExe() override;

    void makeRing();
};
