/*
 * Owns the game objects through shared pointers and drives them frame by frame. A new component
 * waits in startList_, and in joining_ if it wants updates, until runUpdates() merges, starts and
 * updates it. destroy() merely flags a subtree; flushDestroyed(), run late in the frame and on a
 * scene change, calls onDestroy and drops the objects. Between beginBuild() and endBuild() awakes
 * are held back.
 */
#include "engine/Engine.h"

#include <algorithm>

namespace engine {

Engine::Engine() = default;

Engine::~Engine() {
    for (auto& o : objects_) {
        for (auto& c : o->components_) {
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->onDestroy();
            }
        }
    }
    objects_.clear();
}

GameObject* Engine::createObject(const std::string& name, Transform* parent) {
    auto obj = std::make_shared<GameObject>(this, name);
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    if (parent) raw->transform().setParent(parent, false);
    return raw;
}

void Engine::collect(GameObject* obj, std::vector<GameObject*>& out) {
    out.push_back(obj);
    for (Transform* c : obj->transform().children()) collect(c->gameObject(), out);
}

void Engine::destroy(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    flagDestroyed(obj);
    destroyPending_ = true;
}

void Engine::flagDestroyed(GameObject* obj) {
    obj->destroyed_ = true;
    for (Transform* c : obj->transform().children()) flagDestroyed(c->gameObject());
}

void Engine::dontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // loadSceneNow() looks at root objects and their flag, so a kept object must leave its parent
    // or it would go with it.
    obj->transform().setParent(nullptr, true);
    obj->persistent_ = true;
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_) {
        if (!o->transform().parent() && !o->destroyed_) out.push_back(o.get());
    }
    return out;
}

GameObject* Engine::find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (GameObject* r : roots()) {
        if (r->name() != head) continue;
        if (slash == std::string::npos) return r;
        // Roots may share a name, so when the child is absent here the search goes on with the
        // next match.
        if (GameObject* c = r->findChild(path.substr(slash + 1))) return c;
    }
    return nullptr;
}

void Engine::beginBuild() {
    ++building_;
}

void Engine::endBuild() {
    if (--building_ > 0) return;
    // Taking the list first lets an awake() that builds another template fill a fresh one. Each
    // component is bound before the first awake, and those on inactive objects stay asleep until
    // objectActivated().
    auto waiting = std::move(awaitingAwake_);
    awaitingAwake_.clear();
    for (Component* c : waiting) c->bind();
    for (Component* c : waiting) {
        if (c->owner_ && c->owner_->activeInHierarchy()) awakeNow(c);
    }
}

void Engine::awakeNow(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    // Set before the call, so that an awake() which leads back here does not run twice.
    c->awoken_ = true;
    c->awake();
}

void Engine::componentAttached(Component* c) {
    auto weak = c->weak_from_this();
    startList_.push_back(weak);
    if (c->wantsUpdate()) joining_.push_back(weak);
    if (building_ > 0) {
        awaitingAwake_.push_back(c);
    } else if (c->owner_->activeInHierarchy()) {
        awakeNow(c);
    }
}

void Engine::objectActivated(GameObject* obj) {
    if (building_ > 0) return;
    for (auto& c : obj->components_) awakeNow(c.get());
}

bool Engine::loadScene(const std::string& name, float fadeSeconds) {
    if (!loader_.loadScene(name, fadeSeconds)) return false;
    if (hooks_.sceneRequested) hooks_.sceneRequested(*this, name, fadeSeconds);
    return true;
}

void Engine::loadSceneNow(const std::string& name) {
    const SceneRegistry::Builder* builder = scenes_.find(name);
    if (!builder) {
        if (unknownScene_) unknownScene_(*this, name);
        return;
    }
    for (auto& o : objects_) {
        if (!o->transform().parent() && !o->persistent_) destroy(o.get());
    }
    // Flushing here runs the old objects' onDestroy while sceneName_ still holds the old name, and
    // before the new scene is built.
    flushDestroyed();
    sceneName_ = name;
    sceneStart_ = time_.time();
    if (hooks_.sceneStarted) hooks_.sceneStarted(*this, name);
    beginBuild();
    (*builder)(*this);
    endBuild();
}

void Engine::clear() {
    for (auto& o : objects_) {
        if (!o->transform().parent()) destroy(o.get());
    }
    flushDestroyed();
    flushDestroyed();  // what onDestroy made or flagged
}

void Engine::runStarts() {
    // Starts may create objects; those are handled on the next frame.
    size_t n = startList_.size();
    // Indexing copes with start() adding to the list, which may move its storage. A component that
    // is disabled or on an inactive object stays listed and is tried again next frame.
    for (size_t i = 0; i < n; ++i) {
        auto c = startList_[i].lock();
        if (!c || c->started_ || c->destroyed_ || !c->awoken_) continue;
        if (!c->owner_ || c->owner_->isDestroyed() || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
    std::erase_if(startList_, [](const std::weak_ptr<Component>& w) {
        auto c = w.lock();
        return !c || c->started_ || c->destroyed_;
    });
}

void Engine::runUpdates() {
    // Merged before runStarts(), so a component can start and get its first update in the same
    // frame; one attached during a start or update waits in joining_ for the next.
    updateList_.insert(updateList_.end(), joining_.begin(), joining_.end());
    joining_.clear();
    runStarts();
    updating_ = true;
    size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        auto c = updateList_[i].lock();
        if (!c || !c->started_ || c->destroyed_ || !c->owner_) continue;
        if (c->owner_->isDestroyed() || !c->isActiveAndEnabled()) continue;
        c->update();
    }
    updating_ = false;
}

void Engine::flushDestroyed() {
    if (!destroyPending_) return;
    destroyPending_ = false;
    // Anything parented under a flagged object since it was flagged goes with it. The list
    // reuses its storage; a flush from inside onDestroy just gets a fresh one.
    std::vector<GameObject*> dead = std::move(dyingScratch_);
    dead.clear();
    for (auto& o : objects_) {
        // Begins at flagged objects with no flagged parent, since collect() walks down from there;
        // taking a flagged child as well would list it twice.
        if (o->destroyed_ &&
            (!o->transform().parent() || !o->transform().parent()->gameObject()->destroyed_)) {
            collect(o.get(), dead);
        }
    }
    for (GameObject* o : dead) o->destroyed_ = true;
    for (GameObject* o : dead) {
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            if (c->awoken_) c->onDestroy();
        }
    }
    // onDestroy may have destroyed more; they go on the next flush.
    for (GameObject* o : dead) {
        // Detaching removes the dead from surviving parents before the memory goes. The loop also
        // releases an object put under a dead one during onDestroy, which was not collected.
        o->transform().setParent(nullptr, false);
        while (o->transform().childCount() > 0) {
            o->transform().child(0)->setParent(nullptr, false);
        }
    }
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->destroyed_; });
    std::erase_if(updateList_, [](const std::weak_ptr<Component>& w) { return w.expired(); });
    dead.clear();
    dyingScratch_ = std::move(dead);
}

void Engine::frame(float realDt) {
    time_.advance(realDt);
    if (hooks_.input) hooks_.input(*this);
    if (hooks_.physics) hooks_.physics(*this);
    runUpdates();
    if (hooks_.tweens) hooks_.tweens(*this);
    // The loader gets the real frame length, not scaled time. Its scene change comes after updates
    // and tweens, so the update loop is not running while objects are removed.
    loader_.update(realDt, [this](const std::string& name) { loadSceneNow(name); });
    flushDestroyed();
    if (hooks_.render) hooks_.render(*this);
}

}  // namespace engine
