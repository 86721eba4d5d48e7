// Tween playback cost: 10,000 running tweens on real objects, one frame per iteration.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Tintable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using namespace engine::tween;

namespace {

constexpr int SEQUENCES = 2500;
constexpr float FRAME = 1.0f / 60.0f;

class Tint : public Component, public Tintable {
  public:
    Color color() const override { return c_; }
    void setColor(Color c) override { c_ = c; }

  private:
    Color c_ = Color::white();
};

struct Scene {
    Engine engine;
    TweenManager tweens;
    std::vector<GameObject*> objects;
    std::vector<Tint*> tints;

    Scene() {
        for (int i = 0; i < SEQUENCES; ++i) {
            GameObject* o = engine.createObject("o" + std::to_string(i));
            o->transform().setPosition({static_cast<float>(i % 50), static_cast<float>(i / 50)});
            objects.push_back(o);
            tints.push_back(o->addComponent<Tint>());
        }
    }

    // Four steps per object: a move, a turn, a scale and a fade.
    void build(int i, bool joined) {
        GameObject* o = objects[static_cast<size_t>(i)];
        Tint* t = tints[static_cast<size_t>(i)];
        float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
        auto s = tweens.sequence();
        auto add = [&](TweenPtr step) {
            if (joined && s->duration() > 0) {
                s->join(std::move(step));
            } else {
                s->append(std::move(step));
            }
        };
        add(moveBy(o, {3, 1, 0}, d));
        add(rotateTo(o, 170.0f, d)->setEase(Ease::Linear));
        add(scaleTo(o, 1.5f, d)->setEase(Ease::OutBack));
        add(fadeTo(t, t->weak_from_this(), 0.2f, d));
        s->setLoops(-1, LoopType::Yoyo);
    }

    void buildAll(bool joined) {
        for (int i = 0; i < SEQUENCES; ++i) build(i, joined);
        tweens.update(FRAME);  // let every step read its start values
    }
};

// All four steps of each sequence run at once: 10,000 tweens move every frame.
void BM_TweenUpdate10kRunning(benchmark::State& state) {
    Scene scene;
    scene.buildAll(true);
    for (auto _ : state) scene.tweens.update(FRAME);
    state.SetItemsProcessed(state.iterations() * SEQUENCES * 4);
}
BENCHMARK(BM_TweenUpdate10kRunning)->Unit(benchmark::kMicrosecond);

// The same 10,000 tweens appended: one step of each sequence runs at a time.
void BM_TweenUpdate10kAppended(benchmark::State& state) {
    Scene scene;
    scene.buildAll(false);
    for (auto _ : state) scene.tweens.update(FRAME);
    state.SetItemsProcessed(state.iterations() * SEQUENCES);
}
BENCHMARK(BM_TweenUpdate10kAppended)->Unit(benchmark::kMicrosecond);

// Building 2,500 four-step sequences and their first frame.
void BM_TweenBuild2500(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.buildAll(true);
        scene.tweens.killAll();
    }
    state.SetItemsProcessed(state.iterations() * SEQUENCES);
}
BENCHMARK(BM_TweenBuild2500)->Unit(benchmark::kMicrosecond);

}  // namespace
