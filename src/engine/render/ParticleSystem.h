#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class Random;
class SeededRandom;

// A simple emitter of textured (or flat) squares. Emits a burst and then emitRate per
// second for `duration` seconds (again and again with `loop`; 0 emits until stopped),
// each particle living
// `lifetime` seconds, leaving at a random speed in startSpeed (min, max) in a direction
// within `spread` degrees around `angle` (0 = right, 90 = up), pulled by `gravity`, its
// size and colour going from start to end values. Runs on scaled time; random numbers
// come from the Random service when there is one (a seeded run replays exactly), else
// from its own generator seeded with `seed`.
class ParticleSystem : public Drawable {
  public:
    struct Particle {
        Vec2 pos, velocity;
        float age = 0, lifetime = 1;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    void readFields(const FieldReader& r) override;
    bool wantsUpdate() const override { return true; }
    void awake() override;
    void update() override;
    void onActiveChanged(bool active) override;
    void draw(DrawContext& ctx) override;

    // Starts emitting from the beginning of a cycle; live particles stay.
    void play();
    // Stops emitting; live particles finish their lives.
    void stop();
    // Removes every live particle at once.
    void clear() { particles_.clear(); }
    bool isEmitting() const { return emitting_; }
    // Neither emitting nor showing any particle.
    bool isStopped() const { return !emitting_ && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances by dt scaled seconds (update() does this with the frame's delta).
    void simulate(float dt);

    // Settings (template fields of the same names).
    bool playOnAwake = true;
    bool loop = true;
    bool worldSpace = false;  // off: particles move with the emitter
    float duration = 1.0f;
    float emitRate = 10.0f;
    int burstCount = 0;
    int maxParticles = 200;
    float lifetime = 1.0f;
    Vec2 startSpeed{1.0f, 2.0f};
    float angle = 90.0f;
    float spread = 360.0f;
    float spawnRadius = 0.0f;
    Vec2 gravity{0, 0};
    float startSize = 0.2f, endSize = 0.2f;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    std::string texturePath;
    int seed = 1;

  private:
    Random& random();
    void emit(int count);
    const Texture* texture();

    std::vector<Particle> particles_;
    std::unique_ptr<SeededRandom> ownRandom_;
    TexturePtr texture_;
    bool textureLoaded_ = false;
    bool emitting_ = false, burstPending_ = false;
    float cycleTime_ = 0, emitDebt_ = 0;
};

}  // namespace engine
