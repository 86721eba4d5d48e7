// One fixed physics step of a busy battle: 100 moving circle triggers, 40 boxes and one long
// beam turning a little each step, with poses set and every report delivered to a sink.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/ContactWorld.h"

namespace {

using namespace engine;

constexpr int CIRCLES = 100;
constexpr int BOXES = 40;
constexpr float DT = 0.02f;

class CountingSink : public ContactSink {
  public:
    int64_t stays = 0, exits = 0;
    void contactStay(ColliderId, uint64_t, ColliderId, uint64_t) override { ++stays; }
    void contactExit(ColliderId, uint64_t, ColliderId, uint64_t) override { ++exits; }
};

struct Scene {
    ContactWorld world;
    CountingSink sink;
    std::vector<ColliderId> circles;
    ColliderId beam;
    float time = 0;
    float beamAngle = 0;

    Scene() {
        world.setSink(&sink);
        for (int i = 0; i < BOXES; ++i) {
            ColliderId box = world.addCollider(ColliderShape::box({0.4f, 0.4f}), 1000 + i);
            world.setPose(box, {-9.0f + 2.0f * (i % 10), -3.0f + 2.0f * (i / 10)}, 15.0f * i);
        }
        beam = world.addCollider(ColliderShape::box({0.4f, 7}), 2000);
        for (int i = 0; i < CIRCLES; ++i) {
            circles.push_back(world.addCollider(ColliderShape::circle(0.3f), i));
        }
        move();
    }

    // Each circle runs its own figure across the field; the beam sweeps about its middle.
    void move() {
        time += DT;
        beamAngle += 0.5f;
        world.setPose(beam, {0, 0}, beamAngle);
        for (int i = 0; i < CIRCLES; ++i) {
            const float fx = 0.7f + 0.013f * i, fy = 1.1f + 0.007f * i;
            world.setPose(circles[i],
                          {9 * std::sin(fx * time + i), 4.5f * std::sin(fy * time + 2 * i)}, 0);
        }
    }
};

void stepWithDispatch(benchmark::State& state) {
    Scene scene;
    scene.world.step(DT);
    scene.sink = {};
    for (auto _ : state) {
        scene.move();
        scene.world.step(DT);
    }
    const auto steps = static_cast<double>(state.iterations());
    state.counters["stays/step"] = static_cast<double>(scene.sink.stays) / steps;
    state.counters["exits/step"] = static_cast<double>(scene.sink.exits) / steps;
    state.counters["overlaps"] = static_cast<double>(scene.world.overlapCount());
}
BENCHMARK(stepWithDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
