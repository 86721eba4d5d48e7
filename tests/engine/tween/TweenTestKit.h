#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Tintable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

// Plain values a sequence can drive, plus a log of what happened when.
struct Probe {
    float x = 0, y = 0;
    std::vector<std::string> log;

    engine::tween::TweenPtr toX(float end, float t) {
        return engine::tween::to<float>([this] { return x; }, [this](const float& v) { x = v; },
                                        end, t)
            ->setEase(engine::tween::Ease::Linear);
    }
    engine::tween::TweenPtr toY(float end, float t) {
        return engine::tween::to<float>([this] { return y; }, [this](const float& v) { y = v; },
                                        end, t)
            ->setEase(engine::tween::Ease::Linear);
    }
    engine::tween::Sequence::Callback note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // Logs the label with the current x.
    engine::tween::Sequence::Callback noteX(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(x)); };
    }
};

// Updates a sequence in equal steps for the given time (both multiples of the step).
inline void play(engine::tween::Sequence& s, float seconds, float step = 0.125f) {
    for (float t = 0; t < seconds - step / 2; t += step) s.update(step);
}

// A colour holder on an object, as a sprite would be.
class Tint : public engine::Component, public engine::Tintable {
  public:
    engine::Color color() const override { return c; }
    void setColor(engine::Color v) override { c = v; }
    engine::Color c = engine::Color::white();
};

}  // namespace tweentest
