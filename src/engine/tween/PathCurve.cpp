/*
 * Turns a fraction of a curve's length into a position. The constructor samples evaluate() at even
 * parameter steps and adds up the chords in a table; pointAt() searches that table for a distance
 * and passes the matching parameter back to evaluate().
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::tween {

namespace {

// Table entries per resolution step: chords of a tenth of a segment cut tight turns short
// and the speed jumps there; four times finer keeps it within a few percent.
constexpr int REFINE = 4;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 shape the tangents there.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

PathCurve::PathCurve(std::vector<Vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    if (points_.empty()) points_.push_back({});
    // Three points at resolution 10 give 2 segments of 40 samples, so 81 table entries; a straight
    // segment needs one chord.
    samplesPerSegment_ = type_ == PathType::Linear ? 1 : std::max(1, resolution) * REFINE;
    int samples = segments() * samplesPerSegment_;
    lengths_.reserve(static_cast<size_t>(samples) + 1);
    lengths_.push_back(0.0f);
    Vec3 prev = points_.front();
    for (int i = 1; i <= samples; ++i) {
        Vec3 p = evaluate(static_cast<float>(i) / static_cast<float>(samplesPerSegment_));
        lengths_.push_back(lengths_.back() + (p - prev).length());
        prev = p;
    }
}

Vec3 PathCurve::evaluate(float u) const {
    int n = segments();
    if (n < 1) return points_.front();
    u = std::clamp(u, 0.0f, static_cast<float>(n));
    // At u = n this stays on the last segment with t = 1.
    int seg = std::min(static_cast<int>(u), n - 1);
    float t = u - static_cast<float>(seg);
    auto at = [this](int i) { return points_[static_cast<size_t>(std::clamp(i, 0, segments()))]; };
    if (type_ == PathType::Linear) return lerp(at(seg), at(seg + 1), t);
    return catmullRom(at(seg - 1), at(seg), at(seg + 1), at(seg + 2), t);
}

Vec3 PathCurve::pointAt(float fraction) const {
    if (fraction >= 1.0f) return points_.back();
    float total = length();
    if (!(fraction > 0.0f) || total <= 0.0f) return points_.front();
    float d = fraction * total;
    // Finds the first entry beyond d. With lengths 0, 2, 6 and d = 4, j is 2 and within is 0.5, so
    // the sample is 1.5.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    size_t j =
        std::clamp<size_t>(static_cast<size_t>(it - lengths_.begin()), 1, lengths_.size() - 1);
    float a = lengths_[j - 1], b = lengths_[j];
    // Repeated points make chords of zero length, which must not divide.
    float within = b > a ? (d - a) / (b - a) : 0.0f;
    float sample = static_cast<float>(j - 1) + within;
    return evaluate(sample / static_cast<float>(samplesPerSegment_));
}

}  // namespace engine::tween
