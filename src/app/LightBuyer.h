#pragma once

#include <string>

namespace engine {
class Engine;
}
class MainController;
class SimControls;

// A player's use of the light panel, for the bots: while a boss is in the fight and the sun
// carries the plain light, it buys the chosen light if the orbs (or a free use) allow, and
// buys it again when that one runs out; a switch holds the sun still for two seconds, so only
// once she has kept her umbrella a while and no creature is near her. While she is out from
// under her umbrella it takes the plain light back (free), as a player learns to: the
// three-way and flare shots burn a fallen girl beside the beam, where the bot's care for her
// does not reach. It goes through the panel as a finger would, so it pays the game's price and
// only while the light button works.
class LightBuyer {
  public:
    LightBuyer(engine::Engine& engine, SimControls& controls, std::string lightId);

    // Once a frame, before the frame runs; `dt` is the frame's unscaled step.
    void tick(float dt);
    // How many lights it has bought so far.
    int bought() const { return bought_; }

  private:
    bool wanted(MainController& mc) const;
    bool exposed() const;
    bool calm() const;
    static bool carrying(MainController& mc, const std::string& id);
    static bool buttonReady(MainController& mc);
    bool affordable(MainController& mc) const;

    engine::Engine& engine_;
    SimControls& controls_;
    std::string lightId_;
    int bought_ = 0;
    float safeFor_ = 0;  // seconds she has been under her umbrella
};
