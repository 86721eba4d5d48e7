#pragma once

#include "battle/Girl.h"

class MainController;
class SoundController;
class Sun;

// The sounds of what the girl and the Sun go through, heard by watching them once a frame:
// knocked down, bound, burning in the beam; the Sun dropping in and its light coming on.
// Only listens; nothing it does reaches the fight.
class BattleSounds {
  public:
    static constexpr double BURN_GAP = 0.45;  // seconds between two burning sizzles

    explicit BattleSounds(MainController& director);
    void watch();

  private:
    void watchGirl(const Girl& girl, SoundController& sound);
    void watchSun(const Sun& sun, SoundController& sound);

    MainController& director_;
    Girl::GirlState girlState_ = Girl::GirlState::Kasa;
    double lastBurn_ = -1;
    bool sunSeen_ = false;
    float sunY_ = 0;
    bool sunFalling_ = false;
    float beamScale_ = 0;
};
