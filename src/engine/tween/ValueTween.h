/*
 * Animates a value the engine knows nothing about, reading it once through a getter and writing
 * each step through a setter. The offsetBy overloads give relative tweens one addition for every
 * supported type, picked at compile time.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

inline float offsetBy(float a, float b) {
    return a + b;
}
inline Vec3 offsetBy(Vec3 a, Vec3 b) {
    return a + b;
}
// Alpha is added as well and nothing is clamped: 0.8 plus 0.5 gives 1.3.
inline Color offsetBy(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Drives any float, Vec3 or Color through a getter and a setter.
template <class T>
class ValueTween : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(std::weak_ptr<void> life, bool bound, Getter get, Setter set, T end, float duration)
        : Tween(std::move(life), bound, duration),
          get_(std::move(get)),
          set_(std::move(set)),
          value_(end) {}

  protected:
    void capture() override {
        // Without a getter the tween starts from T{}, so a relative one then ends at value_
        // itself.
        start_ = get_ ? get_() : T{};
        end_ = isRelative() ? offsetBy(start_, value_) : value_;
    }
    void apply(float e, bool atEnd) override {
        // lerp could miss the end by a rounding error, so the last step passes the stored end
        // value.
        if (set_) set_(atEnd ? end_ : lerp(start_, end_, e));
    }

  private:
    Getter get_;
    Setter set_;
    T value_, start_{}, end_{};
};

}  // namespace engine::tween
