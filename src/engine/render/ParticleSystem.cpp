/*
 * Simulates short-lived particles and draws them as squares facing the screen. play() arms a
 * cycle, and simulate() then ages and moves what is alive, drops the expired and emits new ones
 * from a burst and a steady rate. draw() derives size and colour from each particle's age.
 * Particles are stored in world or emitter space depending on worldSpace, and emit() and draw()
 * must agree on which.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/device/SeededRandom.h"
#include "engine/render/DrawContext.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldMatrix.h"

namespace engine {

namespace {

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::readFields(const FieldReader& r) {
    Drawable::readFields(r);
    r.read("playOnAwake", playOnAwake);
    r.read("loop", loop);
    r.read("worldSpace", worldSpace);
    r.read("duration", duration);
    r.read("emitRate", emitRate);
    r.read("burstCount", burstCount);
    r.read("maxParticles", maxParticles);
    r.read("lifetime", lifetime);
    r.read("startSpeed", startSpeed);
    r.read("angle", angle);
    r.read("spread", spread);
    r.read("spawnRadius", spawnRadius);
    r.read("gravity", gravity);
    r.read("startSize", startSize);
    r.read("endSize", endSize);
    r.read("startColor", startColor);
    r.read("endColor", endColor);
    r.read("texture", texturePath);
    r.read("seed", seed);
}

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::onActiveChanged(bool active) {
    // A switched-off effect forgets its particles; switched on again it starts over.
    if (!active) {
        particles_.clear();
        emitting_ = false;
    } else if (playOnAwake) {
        play();
    }
}

// Rewinds the cycle but leaves the random stream where it is, so a replay does not repeat the same
// spray. The burst itself waits for the next simulate() with time to pass.
void ParticleSystem::play() {
    emitting_ = true;
    burstPending_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::stop() {
    emitting_ = false;
    burstPending_ = false;
}

// Its own stream, never the game's: effects must not change what a seed plays out. Mixed
// with the object's id so two copies of one template do not spray in step.
Random& ParticleSystem::random() {
    // Created on first use, so the seed is read once and later changes to it have no effect.
    if (!ownRandom_) {
        // Multiplying by an odd number keeps ids that differ in their low 32 bits distinct after
        // wrapping.
        uint32_t mix = gameObject() ? static_cast<uint32_t>(gameObject()->id() * 2654435761u) : 0;
        ownRandom_ = std::make_unique<SeededRandom>(static_cast<uint32_t>(seed) ^ mix);
    }
    return *ownRandom_;
}

void ParticleSystem::update() {
    simulate(engine().time().deltaTime());
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;  // paused time stands still, bursts included
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already counts in this step: from rest,
        // gravity -10 and dt 0.1 give velocity -1 and a move of -0.1.
        p.velocity = p.velocity + gravity * dt;
        p.pos = p.pos + p.velocity * dt;
    }
    // Expired particles go before new ones are emitted, which frees their places under
    // maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    if (burstPending_) {
        burstPending_ = false;
        emit(burstCount);
    }
    float step = dt;
    // A one-shot effect emits just for the time it has left: with duration 1, cycleTime_ 0.95 and
    // dt 0.1, the step is 0.05.
    if (!loop && duration > 0) step = std::min(dt, std::max(0.0f, duration - cycleTime_));
    // Carries the fraction of a particle between frames. At 10 per second and 60 frames per second
    // each frame adds about 0.17, so one appears roughly every sixth frame instead of none at all.
    emitDebt_ += emitRate * step;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    emit(n);
    cycleTime_ += dt;
    if (duration <= 0 || cycleTime_ < duration) return;
    if (loop) {
        // Keeps the overshoot so that cycles do not drift: 1.05 of a 1 second cycle goes on at
        // 0.05. A step spanning several cycles still arms one burst.
        cycleTime_ = std::fmod(cycleTime_, duration);
        burstPending_ = true;
    } else {
        emitting_ = false;
    }
}

void ParticleSystem::emit(int count) {
    if (count <= 0) return;
    Random& rnd = random();
    Vec2 origin{0, 0};
    float baseAngle = angle;
    // World-space particles take the emitter's position and rotation at birth and then ignore it.
    // Otherwise they start around the local origin, and draw() applies the transform.
    if (worldSpace && gameObject()) {
        origin = transform().position().xy();
        baseAngle += transform().rotation();
    }
    // Particles beyond the limit are dropped, not postponed, since simulate() has already taken
    // them off the debt.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The spread is centred on the angle: 90 with a spread of 30 gives directions between 75
        // and 105 degrees.
        float dir = (baseAngle + (rnd.value() - 0.5f) * spread) * DEG_TO_RAD;
        float speed = lerp(startSpeed.x, startSpeed.y, rnd.value());
        Vec2 offset{0, 0};
        if (spawnRadius > 0) {
            // The square root spreads points evenly over the disc. A value of 0.25 gives half the
            // radius, which encloses a quarter of the area; without it they would crowd the
            // centre.
            float a = rnd.value() * 2 * PI, d = spawnRadius * std::sqrt(rnd.value());
            offset = {std::cos(a) * d, std::sin(a) * d};
        }
        Vec2 v{std::cos(dir) * speed, std::sin(dir) * speed};
        // The minimum lifetime keeps the division by lifetime in draw() away from zero.
        particles_.push_back({origin + offset, v, 0.0f, std::max(lifetime, 0.001f)});
    }
}

const Texture* ParticleSystem::texture() {
    if (!textureLoaded_ && gameObject()) {
        if (auto* cache = engine().services().find<TextureCache>()) {
            texture_ = cache->get(texturePath);
            textureLoaded_ = true;
        }
    }
    return texture_.get();
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (particles_.empty() || color().a <= 0) return;
    const Texture* t = texture();
    if (!t && !texturePath.empty()) return;
    // Size is the width, and height follows the picture: at size 0.2 a 64 x 32 texture gives 0.2 x
    // 0.1. Without a texture the shape is square.
    float aspect = t && t->width() > 0 ? static_cast<float>(t->height()) / t->width() : 1.0f;
    WorldMatrix emitter = worldSpace ? WorldMatrix() : WorldMatrix::of(transform());
    ctx.vertices.clear();
    ctx.indices.clear();
    for (const Particle& p : particles_) {
        // Stays below 1, as simulate() removes a particle once its age reaches its lifetime.
        float k = p.age / p.lifetime;
        float size = lerp(startSize, endSize, k);
        Vec2 at = emitter.apply(p.pos);
        // Only the centre goes through the emitter's matrix. The fixed axes keep the squares
        // upright and unscaled when the emitter turns or grows.
        QuadBuilder::append(ctx.vertices, ctx.indices, WorldMatrix(at, {1, 0}, {0, 1}),
                            ctx.projection, {size, size * aspect}, {0.5f, 0.5f},
                            multiply(lerp(startColor, endColor, k), color()));
    }
    ctx.submit(t, blend());
}

}  // namespace engine
