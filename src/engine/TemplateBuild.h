#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// The context of one template or scene build: object references named in fields are
// collected while the tree is made and resolved once all of it exists.
class TemplateBuild {
  public:
    explicit TemplateBuild(Engine& engine) : engine_(engine) {}

    void setRoot(GameObject* root) {
        if (!root_) root_ = root;
    }
    GameObject* root() const { return root_; }
    void deferReference(std::string path, std::string where, std::function<void(GameObject*)> set);
    // Resolves relative to the root first, then from the scene's top-level objects.
    void resolve();

  private:
    struct Pending {
        std::string path, where;
        std::function<void(GameObject*)> set;
    };
    Engine& engine_;
    GameObject* root_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace engine
