/*
 * Keeps an object's components and its active state. An object counts as active when it and all
 * its ancestors are switched on, and changes of that result pass down the tree.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"

namespace engine {

GameObject::GameObject(Engine* engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(this) {
    id_ = engine_->nextId();
}

GameObject::~GameObject() {
    // A component held elsewhere can outlive its object; a null owner makes isActiveAndEnabled()
    // false.
    for (auto& c : components_) c->owner_ = nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject()->active_) return false;
    }
    return true;
}

void GameObject::setActive(bool active) {
    if (active == active_) return;
    bool before = activeInHierarchy();
    active_ = active;
    bool after = activeInHierarchy();
    // Switching on a child of an inactive parent changes active_ but not the result, so nothing is
    // told.
    if (before != after) notifyActive(after);
}

void GameObject::notifyActive(bool nowActive) {
    if (nowActive) engine_->objectActivated(this);
    for (auto& c : components_) c->onActiveChanged(nowActive);
    for (Transform* child : transform_.children()) {
        GameObject* go = child->gameObject();
        if (go->active_) go->notifyActive(nowActive);
    }
}

void GameObject::attach(std::shared_ptr<Component> c) {
    // Set first, as componentAttached() reads the owner.
    c->owner_ = this;
    components_.push_back(c);
    engine_->componentAttached(c.get());
}

GameObject* GameObject::findChild(const std::string& path) const {
    Transform* t = transform_.find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace engine
