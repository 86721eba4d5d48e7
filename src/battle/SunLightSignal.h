#pragma once

#include <memory>

#include "battle/SunLight.h"

// Its beam opens and closes in a fixed 5.2 s rhythm; while closed it touches nothing.
class SunLightSignal : public SunLight {
  public:
    std::shared_ptr<engine::tween::Sequence> seq;

    void startExe() override;
    void updateStopExe() override;

    void lightScaleAction();
};
