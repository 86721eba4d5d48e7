#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Engine;

// Scenes by name. A builder creates the scene's objects; most scenes are layouts under
// "Scenes/<Name>" and need no code of their own.
class SceneRegistry {
  public:
    using Builder = std::function<bool(Engine&)>;

    void add(const std::string& name, Builder b) { builders_[name] = std::move(b); }
    bool has(const std::string& name) const { return builders_.count(name) > 0; }
    const Builder* find(const std::string& name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [n, b] : builders_) out.push_back(n);
        return out;
    }

  private:
    std::map<std::string, Builder> builders_;
};

}  // namespace engine
