/*
 * Connects a component to the physics system: its fields become a shape and category names, waking
 * joins the system and destruction leaves it. Listeners are found on demand by walking from the
 * owning object up through its parents, and the walk is recorded so that later calls can check it
 * instead of searching again.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Collider::readFields(const FieldReader& r) {
    r.read("category", category_);
    r.read("touches", touches_);
    std::string kind = "box";
    r.read("shape", kind);
    Vec2 offset;
    r.read("offset", offset);
    if (kind == "circle") {
        float radius = 0.5f;
        r.read("radius", radius);
        shape_ = ColliderShape::circle(radius, offset);
    } else if (kind == "polygon") {
        std::vector<Vec2> points;
        r.read("points", points);
        shape_ = ColliderShape::polygon(points);
    } else {
        Vec2 size{1, 1};
        float angle = 0;
        r.read("size", size);
        r.read("angle", angle);
        // The size is full width and height while the shape wants halves: [4, 2] becomes 2 by 1.
        // An unrecognised kind also lands here.
        shape_ = ColliderShape::box(size * 0.5f, offset, angle);
    }
}

namespace {

// The listener lists are asked for at a collider's first contact; making room when it wakes
// keeps that from allocating in the middle of a step.
constexpr size_t LISTENER_ROOM = 4;

}  // namespace

void Collider::awake() {
    listenerSources_.reserve(LISTENER_ROOM);
    listeners_.reserve(LISTENER_ROOM);
    system_ = engine().services().find<PhysicsSystem>();
    if (system_) system_->add(this);
}

void Collider::onDestroy() {
    // Called for its side effect: it stores the tag while the object can still be asked.
    tag();
    if (system_) system_->remove(this);
    system_ = nullptr;
}

void Collider::setShape(ColliderShape s) {
    shape_ = std::move(s);
    // Before joining, storing the shape is enough, since awake() adds it later. After that the
    // world is given the old id first, then the collider rejoins with its new shape.
    if (system_ && id_.valid()) {
        system_->world().removeCollider(id_);
        system_->remove(this);
        system_->add(this);
    }
}

void Collider::setCategory(std::string category, std::vector<std::string> touches) {
    category_ = std::move(category);
    touches_ = std::move(touches);
}

const std::string& Collider::tag() const {
    if (gameObject()) lastTag_ = gameObject()->tag();
    return lastTag_;
}

namespace {

const GameObject* parentOf(const GameObject* o) {
    return o->transform().parent() ? o->transform().parent()->gameObject() : nullptr;
}

}  // namespace

const std::vector<ContactListener*>& Collider::listeners() const {
    if (!listenersCurrent()) findListeners();
    return listeners_;
}

// The walk still passes the same objects with the same components and ends the same way: at
// the listeners found, or at the top.
bool Collider::listenersCurrent() const {
    const GameObject* o = gameObject();
    for (const ListenerSource& s : listenerSources_) {
        // A null o fails the first test, so it is never dereferenced; the id catches a new object
        // at an old address.
        if (o != s.object || o->id() != s.id || o->components().size() != s.componentCount) {
            return false;
        }
        o = parentOf(o);
    }
    // With no listener found, the walk must have reached the top; a remaining ancestor means a new
    // search.
    return !listeners_.empty() || !o;
}

void Collider::findListeners() const {
    listenerSources_.clear();
    listeners_.clear();
    for (const GameObject* o = gameObject(); o; o = parentOf(o)) {
        listenerSources_.push_back({o, o->id(), o->components().size()});
        for (auto& c : o->components()) {
            if (auto* l = dynamic_cast<ContactListener*>(c.get())) listeners_.push_back(l);
        }
        if (!listeners_.empty()) break;
    }
}

}  // namespace engine
