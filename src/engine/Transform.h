#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

// Position, rotation about the screen axis (degrees, counter-clockwise) and scale,
// relative to the parent. World values follow the parent chain on demand.
class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int i) const { return children_[static_cast<size_t>(i)]; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float deg) { localRotation_ = deg; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDeg);
    // Product of the scales up the chain (no shear: enough for a 2D scene).
    Vec3 lossyScale() const;

    void translate(Vec3 d) { localPosition_ += d; }
    void rotate(float deg) { localRotation_ += deg; }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Re-parents; with keepWorld the object stays where it is on screen.
    void setParent(Transform* parent, bool keepWorld = true);
    Transform* find(const std::string& path) const;
    int siblingIndex() const;

  private:
    void detach();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
