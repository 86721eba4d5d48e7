#pragma once

#include <string>

#include "battle/SunLight.h"

// Fires three bullets, fanned around the beam, every 0.25 s while the sun may turn.
class SunLight3way : public SunLight {
  public:
    std::string ballet;  // bullet template
    engine::CountTimer ctBallet;

    void readFields(const engine::FieldReader& r) override;
    void startExe() override;
    void updateExe() override;
    void updateStopExe() override;

    void makeBullet(int rotate, float scale);
};
