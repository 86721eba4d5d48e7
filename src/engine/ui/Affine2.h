#pragma once

#include "engine/Math.h"

namespace engine {

// A plane mapping p' = origin + axisX * p.x + axisY * p.y: what UI elements use to go from
// their own rectangle to design pixels and back (hit tests).
struct Affine2 {
    Vec2 origin{0, 0}, axisX{1, 0}, axisY{0, 1};

    Vec2 apply(Vec2 p) const {
        return {origin.x + axisX.x * p.x + axisY.x * p.y, origin.y + axisX.y * p.x + axisY.y * p.y};
    }
    Vec2 applyVector(Vec2 v) const {
        return {axisX.x * v.x + axisY.x * v.y, axisX.y * v.x + axisY.y * v.y};
    }
    // This mapping after `inner`: (a * b).apply(p) == a.apply(b.apply(p)).
    Affine2 operator*(const Affine2& inner) const {
        return {apply(inner.origin), applyVector(inner.axisX), applyVector(inner.axisY)};
    }
    bool operator==(const Affine2&) const = default;

    // False (and identity) when the mapping squashes the plane (a zero scale).
    bool inverse(Affine2& out) const;

    static Affine2 translate(Vec2 t) { return {t, {1, 0}, {0, 1}}; }
    static Affine2 scale(Vec2 s) { return {{0, 0}, {s.x, 0}, {0, s.y}}; }
    static Affine2 rotateDeg(float deg);
};

}  // namespace engine
