#pragma once

#include <string>

#include "battle/SunLight.h"

// A light that also fires light bullets: the bullet template and the shot timer, which stops
// for good once the light has run out.
class SunLightShooter : public SunLight {
  public:
    std::string ballet;  // bullet template
    engine::CountTimer ctBallet;

    void readFields(const engine::FieldReader& r) override;
    void updateStopExe() override;

  protected:
    // Advances the shot timer; true when a shot is due (the timer then starts again).
    bool shotDue();
};
