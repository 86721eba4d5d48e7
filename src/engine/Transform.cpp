/*
 * Converts between local and world space by following the parent chain, and keeps the parent and
 * child links in step. World values are not cached: a change to an ancestor shows at once, but
 * each query costs more the deeper the object sits. Links are raw pointers, changed in pairs by
 * setParent and detach.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"

namespace engine {

// Scales, rotates, then translates, and repeats this in each parent. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Transform::transformPoint(Vec3 p) const {
    Vec2 scaled{p.x * localScale_.x, p.y * localScale_.y};
    Vec2 r = rotateDeg(scaled, localRotation_);
    Vec3 inParent{r.x + localPosition_.x, r.y + localPosition_.y,
                  p.z * localScale_.z + localPosition_.z};
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // The outermost parent is undone first, then each level reverses its own steps: translation,
    // rotation, scale.
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec2 d{p.x - localPosition_.x, p.y - localPosition_.y};
    Vec2 r = rotateDeg(d, -localRotation_);
    // A zero scale flattens its axis and has no inverse, so the result is 0 instead of infinity or
    // NaN.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y),
            safeDiv(p.z - localPosition_.z, localScale_.z)};
}

Vec3 Transform::position() const {
    // localPosition_ is already in the parent's space, so the parent converts it and this object's
    // own scale and rotation play no part.
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    float r = localRotation_;
    // A mirrored parent turns its children the other way.
    for (Transform* p = parent_; p; p = p->parent_) {
        // Two negative axes make a half turn, not a mirror, so only differing signs count. A local
        // 30 under a parent with x scale -1 and rotation 10 gives -30 + 10 = -20.
        if ((p->localScale_.x < 0) != (p->localScale_.y < 0)) r = -r;
        r += p->localRotation_;
    }
    return r;
}

void Transform::setRotation(float worldDeg) {
    float parentRot = parent_ ? parent_->rotation() : 0.0f;
    localRotation_ = worldDeg - parentRot;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) {
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    }
    return s;
}

void Transform::detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // World values depend on the current chain, so they must be taken before the links change.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 becomes 3 locally; under a parent scale of
        // 0 the world value is kept as it is.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)};
    }
}

Transform* Transform::find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->name() != head) continue;
        if (slash == std::string::npos) return c;
        // Siblings may share a name, so when the rest of the path fails under one match the search
        // goes on to the next.
        if (Transform* t = c->find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

}  // namespace engine
