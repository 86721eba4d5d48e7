#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/SceneLoader.h"
#include "engine/SceneRegistry.h"
#include "engine/Services.h"
#include "engine/TemplateLoader.h"
#include "engine/Time.h"
#include "engine/render/DesignSize.h"

namespace engine {

// The object world and the frame: owns every game object, runs the frame order
// (input, physics steps, behaviour updates, tween updates, deferred destruction, render)
// and the scene changes. The platform pieces hang off it as hooks so the same game code
// runs with a window or headless.
class Engine {
  public:
    struct Hooks {
        std::function<void(Engine&)> input;
        std::function<void(Engine&)> physics;
        std::function<void(Engine&)> tweens;
        std::function<void(Engine&)> render;
        std::function<void(Engine&, const std::string&)> sceneStarted;
        // A fading scene change was asked for (name, fade seconds).
        std::function<void(Engine&, const std::string&, float)> sceneRequested;
    };

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The design resolution of the game's screen; set it before the render system installs.
    DesignSize designSize() const { return designSize_; }
    void setDesignSize(DesignSize size) { designSize_ = size; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Hooks& hooks() { return hooks_; }
    Services& services() { return services_; }
    template <class T>
    T& service() const {
        return services_.get<T>();
    }

    GameObject* createObject(const std::string& name, Transform* parent = nullptr);
    // Flags the object and its children; they go at the end of the frame.
    void destroy(GameObject* obj);
    void dontDestroyOnLoad(GameObject* obj);
    // Top-level objects of the current scene and kept ones, in creation order.
    std::vector<GameObject*> roots() const;
    GameObject* find(const std::string& nameOrPath) const;
    size_t objectCount() const { return objects_.size(); }
    // Every live object in creation order (renderers walk this).
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

    // While building a template or scene, awake waits until the whole tree exists.
    void beginBuild();
    void endBuild();
    void componentAttached(Component* c);
    void objectActivated(GameObject* obj);

    ComponentRegistry& components() { return components_; }
    TemplateLoader& templates() { return templates_; }
    // Creates the template at path (e.g. "Prefab/Enemy/EnemyBat") at a world position.
    GameObject* instantiate(const std::string& path, Vec3 pos, Transform* parent = nullptr) {
        return templates_.instantiate(path, pos, parent);
    }

    SceneRegistry& scenes() { return scenes_; }
    SceneLoader& loader() { return loader_; }
    // Fading load through the loader (see SceneLoader).
    bool loadScene(const std::string& name, float fadeSeconds);
    // Immediate switch: destroys the scene's objects and builds the new one.
    void loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    // Scaled seconds since the current scene started.
    double sceneTime() const { return time_.time() - sceneStart_; }
    void setUnknownSceneHandler(std::function<void(Engine&, const std::string&)> h) {
        unknownScene_ = std::move(h);
    }

    // One whole frame of real length realDt.
    void frame(float realDt);
    void flushDestroyed();
    // Destroys every object, kept ones too (the end of a run, while the systems still exist).
    void clear();
    uint64_t nextId() { return ++lastId_; }
    // The game asks to close, as the window's close button does; the front end stops after
    // this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Every object ever made has an id up to this one.
    uint64_t lastId() const { return lastId_; }

  private:
    void runStarts();
    void runUpdates();
    void awakeNow(Component* c);
    void collect(GameObject* obj, std::vector<GameObject*>& out);
    void flagDestroyed(GameObject* obj);

    Time time_;
    DesignSize designSize_;
    Hooks hooks_;
    Services services_;
    ComponentRegistry components_;
    TemplateLoader templates_{*this};
    SceneRegistry scenes_;
    SceneLoader loader_;
    std::string sceneName_;
    double sceneStart_ = 0;
    std::function<void(Engine&, const std::string&)> unknownScene_;

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<std::weak_ptr<Component>> startList_;
    std::vector<std::weak_ptr<Component>> updateList_;
    std::vector<std::weak_ptr<Component>> joining_;
    std::vector<Component*> awaitingAwake_;
    int building_ = 0;
    bool updating_ = false;
    bool destroyPending_ = false;
    bool quitRequested_ = false;
    uint64_t lastId_ = 0;
    std::vector<GameObject*> dyingScratch_;
};

}  // namespace engine
