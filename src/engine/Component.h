#pragma once

#include <memory>
#include <string>

namespace engine {

class Canvas;
class Drawable;
class GameObject;
class Transform;
class Engine;
class FieldReader;

// Anything attached to a game object. Behaviour hooks are virtual and empty here;
// the world calls them in creation order (awake when the object exists, start before
// its first update, update every frame, onDestroy when the object goes).
class Component : public std::enable_shared_from_this<Component> {
  public:
    virtual ~Component() = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isActiveAndEnabled() const;

    // Reads template fields; each field keeps its default when absent.
    virtual void readFields(const FieldReader&) {}
    // Called after the whole object tree of a template or scene exists, before awake,
    // so name references can be resolved.
    virtual void bind() {}
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDestroy() {}
    // Called when the object (or an ancestor) is switched on or off.
    virtual void onActiveChanged(bool) {}
    // Components that never need update() can say so and stay off the update list.
    virtual bool wantsUpdate() const { return false; }
    // What the drawing walks look for on every object each frame: a virtual answer is much
    // cheaper there than a cast that fails on nearly every component.
    virtual Drawable* asDrawable() { return nullptr; }
    virtual Canvas* asCanvas() { return nullptr; }

  private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

// A component with per-frame work.
class Behaviour : public Component {
  public:
    bool wantsUpdate() const override { return true; }
};

}  // namespace engine
