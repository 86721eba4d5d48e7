#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class ContactListener;
class PhysicsSystem;

// A trigger collider on an object: box, circle or convex polygon in the object's local
// space, following its world pose and scale on every physics step. Template fields:
// "shape" ("box" | "circle" | "polygon"), "size" [w, h], "radius", "offset" [x, y],
// "angle", "points" [[x, y], ...]; "category" (what it is) and "touches" [names] (what it may
// pair with), by the names of the physics system's categories: none touches everything.
class Collider : public Component {
  public:
    Collider() = default;
    explicit Collider(ColliderShape shape) : shape_(std::move(shape)) {}

    void readFields(const FieldReader& r) override;
    void awake() override;
    void onDestroy() override;

    const ColliderShape& shape() const { return shape_; }
    // Takes effect when the collider next joins the physics (awake or setShape).
    void setCategory(std::string category, std::vector<std::string> touches);
    const std::string& category() const { return category_; }
    void setShape(ColliderShape s);
    ColliderId id() const { return id_; }
    // The owner's tag, kept so it can still be read after the owner is gone.
    const std::string& tag() const;
    // Who hears this collider's contacts: listeners on the object, else on the nearest
    // ancestor that has one. The list stays valid until the next call.
    const std::vector<ContactListener*>& listeners() const;

  private:
    friend class PhysicsSystem;
    // An object the listener search walked, as it was then.
    struct ListenerSource {
        const GameObject* object;
        uint64_t id;
        size_t componentCount;
    };
    bool listenersCurrent() const;
    void findListeners() const;

    ColliderShape shape_;
    std::string category_;
    std::vector<std::string> touches_;
    ColliderId id_;
    PhysicsSystem* system_ = nullptr;
    mutable std::string lastTag_;
    // Asked for on every contact, so kept: components are only ever added to an object, so
    // the same walk over the same component counts finds the same listeners.
    mutable std::vector<ListenerSource> listenerSources_;
    mutable std::vector<ContactListener*> listeners_;
};

}  // namespace engine
