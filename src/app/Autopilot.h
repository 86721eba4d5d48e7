#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// A bot player for headless runs. Like a person it only sees the screen (where the
// creatures and the girl are, which way the sun points, whether she has her umbrella)
// and only presses or lets go. It turns the beam toward the most urgent creature and
// never sweeps it across the girl while she is exposed (unless the way round is far longer).
// While she is down it keeps to its side of her, and it burns a boss standing on her for as
// long as her life bar says she can take the light too, unless that boss has been seen leaving
// a creature where it broke (broken on her, it would leave it on her).
class Autopilot {
  public:
    explicit Autopilot(engine::Engine& engine) : engine_(engine) {}

    // Whether to hold the screen this frame.
    bool decide();
    // The angle (degrees) it would turn the sun to now; false with no sun on the screen.
    // Call it once a frame: it follows how the creatures move.
    bool look(float& target);
    // Whether to hold this frame to turn the sun toward `target`, the way round her.
    bool steer(float target);

    // The sun's angle (degrees) that points the beam from `sun` at `target`.
    static float aimAngle(engine::Vec3 sun, engine::Vec3 target);
    // Signed shortest turn from one angle to another, in (-180, 180].
    static float shortestTurn(float from, float to);
    // Whether turning from `from` by `turn` degrees passes over `obstacle` (within margin).
    static bool sweepsOver(float from, float turn, float obstacle, float margin);
    // Where the beam waits (degrees) when there is nothing to burn.
    static float idleAngle(float current, bool girlExposed);
    // How soon a creature at `p` moving at `v` is on her: lower is sooner.
    static float urgency(engine::Vec3 p, engine::Vec3 v, engine::Vec3 girlPos);
    // Whether a creature first seen at `creature` was dropped by a boss at `boss`: only one
    // tumbling from its break drops anything, and only where it is.
    static bool droppedBy(engine::Vec3 creature, engine::Vec3 boss, bool bossTumbling);

  private:
    engine::GameObject* findSun() const;
    engine::GameObject* findGirl() const;
    bool grabbed(engine::GameObject& girl) const;
    static engine::GameObject* carrier(engine::GameObject& girl);
    bool exposed(engine::GameObject* girl) const;
    bool chooseTarget(engine::Vec3 sunPos, float current, float& angle);
    engine::GameObject* bossOnHer(engine::Vec3 girlPos) const;
    static float lifeShare(engine::GameObject& girl);
    static bool isBoss(engine::GameObject& creature);
    static bool visible(engine::GameObject& creature);
    void watchTumbles();
    void noteDrop(engine::Vec3 at);
    bool leavesDrops(const engine::GameObject& boss) const;
    bool tumbling(const engine::GameObject& creature) const;
    bool standing(const engine::GameObject& creature) const;
    static bool beyondHer(float current, float target, float girlAngle);
    static bool towardHer(float current, float turn, float girlAngle);
    engine::Vec3 velocity(const engine::GameObject& creature, engine::Vec3 p);
    static engine::Vec3 aimPoint(engine::GameObject& creature, engine::Vec3 girlPos);

    engine::Engine& engine_;
    bool lastHeld_ = false;
    // Where each creature was on the frame before, by object id.
    std::unordered_map<uint64_t, engine::Vec3> lastPosition_;
    std::unordered_map<uint64_t, engine::Vec3> nextPosition_;
    // Where each visible creature was seen last frame, and until when it is seen tumbling.
    std::unordered_map<uint64_t, engine::Vec3> lastSeen_;
    std::unordered_map<uint64_t, double> tumbleUntil_;
    std::unordered_map<uint64_t, double> standingSince_;
    // Every creature seen so far, the bosses seen leaving a creature where they broke, and the
    // creatures seen shrunk out of sight (warping).
    std::unordered_set<uint64_t> known_;
    std::unordered_set<uint64_t> droppers_;
    std::unordered_set<uint64_t> warpers_;
};
