#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class TemplateBuild;

// Builds object trees from JSON:
//   {"name", "tag", "active", "position": [x, y, z], "rotation", "scale": [x, y, z],
//    "template": "Prefab/..." (instance of another template, these keys override it),
//    "components": [{"type": "ClassName", ...fields}], "children": [...]}
// A scene layout is {"objects": [...]}. Unknown component types and bad entries are
// logged and skipped; the rest of the tree is still built.
class TemplateLoader {
  public:
    using Source = std::function<const nlohmann::json*(const std::string& path)>;

    explicit TemplateLoader(Engine& engine) : engine_(engine) {}
    void setSource(Source s) { source_ = std::move(s); }

    // The template at path, placed at the world position pos under parent.
    GameObject* instantiate(const std::string& path, Vec3 pos, Transform* parent = nullptr);
    GameObject* instantiate(const nlohmann::json& tree, Vec3 pos, Transform* parent,
                            const std::string& where);
    // Builds "Scenes/<name>"; false when it is missing or not a layout.
    bool buildScene(const std::string& path);

  private:
    GameObject* buildNode(const nlohmann::json& node, Transform* parent, TemplateBuild& build,
                          const std::string& where, int depth);
    void addComponents(GameObject* obj, const nlohmann::json& list, TemplateBuild& build,
                       const std::string& where);

    Engine& engine_;
    Source source_;
};

}  // namespace engine
