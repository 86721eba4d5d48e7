/*
 * Ties a name, a tag, an active flag and one embedded Transform to a list of shared components.
 * Components come in through addComponent or attach and are looked up by dynamic type. Parent and
 * child links live in the Transform, so a search through the hierarchy walks transforms and steps
 * back to their objects. Code that outlives an object can hold a Ref to it or to one of its
 * components.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Engine;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(Engine* engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    uint64_t id() const { return id_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool isDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        // Taken before the move, which leaves c empty. The returned pointer does not own the
        // component.
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    void attach(std::shared_ptr<Component> c);

    template <class T>
    T* getComponent() const {
        // Tested in list order, so the earliest match wins, and asking for a base class also finds
        // components derived from it.
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const {
        // Depth-first, inactive objects included: a match deep under the first child wins over one
        // directly on the second.
        if (auto* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children()) {
            if (auto* t = c->gameObject()->getComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> getRef() const {
        for (auto& c : components_) {
            if (auto t = std::dynamic_pointer_cast<T>(c)) return Ref<T>(t);
        }
        return {};
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    GameObject* findChild(const std::string& path) const;
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the object, so
    // this cannot be used from the constructor.
    Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

  private:
    friend class Engine;
    void notifyActive(bool nowActive);

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    uint64_t id_ = 0;
    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
