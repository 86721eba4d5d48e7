/*
 * Turns JSON trees into live game objects. Each entry point that builds opens a build on the
 * engine, creates objects recursively, resolves the collected references and then closes the
 * build, so references are set before endBuild runs. For each node the object is made or included
 * first, then its own keys, components, children and active flag are applied in that order. A bad
 * node is logged and yields null while its siblings are still built.
 */
#include "engine/TemplateLoader.h"

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/TemplateBuild.h"
#include "engine/device/Log.h"

namespace engine {

namespace {
constexpr int MAX_DEPTH = 32;  // guards against templates that include themselves
}

GameObject* TemplateLoader::instantiate(const std::string& path, Vec3 pos, Transform* parent) {
    // An unset source counts as a missing template, because calling an empty std::function would
    // throw.
    const nlohmann::json* tree = source_ ? source_(path) : nullptr;
    if (!tree) {
        Log::line("template not found: " + path);
        return nullptr;
    }
    return instantiate(*tree, pos, parent, path);
}

GameObject* TemplateLoader::instantiate(const nlohmann::json& tree, Vec3 pos, Transform* parent,
                                        const std::string& where) {
    TemplateBuild build(engine_);
    engine_.beginBuild();
    GameObject* root = buildNode(tree, parent, build, where, 0);
    if (root) {
        // The caller's world position replaces the one in the template, and the world rotation
        // becomes 0 whatever the root node or parent says.
        root->transform().setPosition(pos);
        root->transform().setRotation(0);
    }
    build.resolve();
    engine_.endBuild();
    return root;
}

bool TemplateLoader::buildScene(const std::string& path) {
    const nlohmann::json* layout = source_ ? source_(path) : nullptr;
    if (!layout || !layout->is_object() || !layout->contains("objects") ||
        !(*layout)["objects"].is_array()) {
        Log::line("scene layout missing or malformed: " + path);
        return false;
    }
    TemplateBuild build(engine_);
    engine_.beginBuild();
    int i = 0;
    for (const auto& node : (*layout)["objects"]) {
        // The index also counts skipped entries, so a logged path matches the position in the
        // JSON. All entries share one build, which lets them refer to each other in either
        // direction.
        buildNode(node, nullptr, build, path + ".objects[" + std::to_string(i++) + "]", 0);
    }
    build.resolve();
    engine_.endBuild();
    return true;
}

GameObject* TemplateLoader::buildNode(const nlohmann::json& node, Transform* parent,
                                      TemplateBuild& build, const std::string& where, int depth) {
    // Children and included templates both add one to depth. The top node has depth 0, so depth 32
    // is still built and 33 is refused.
    if (!node.is_object() || depth > MAX_DEPTH) {
        Log::line(where + ": not an object entry, skipped");
        return nullptr;
    }
    GameObject* obj = nullptr;
    FieldReader r(node, where, &build);
    std::string sub, name;
    bool named = r.read("name", name);
    if (r.read("template", sub)) {
        const nlohmann::json* tree = source_ ? source_(sub) : nullptr;
        if (!tree) {
            Log::line(where + ": template not found: " + sub);
            return nullptr;
        }
        // The included template's own references are relative to its own root.
        TemplateBuild inner(engine_);
        obj = buildNode(*tree, parent, inner, sub, depth + 1);
        // Must run before the rename below: a reference to the included root by its own name is
        // compared with the name it has at this moment.
        inner.resolve();
        if (!obj) return nullptr;
        if (named) obj->setName(name);
    } else {
        obj = engine_.createObject(named ? name : "Object", parent);
    }
    // Only the first call on a build takes effect. It comes before the children are built, so the
    // outermost object becomes the root.
    build.setRoot(obj);

    std::string s;
    if (r.read("tag", s)) obj->setTag(s);
    Transform& t = obj->transform();
    Vec3 v = t.localPosition();
    // Written only when the key was read, so an included template otherwise keeps its own value;
    // rotation and scale work the same way.
    if (r.read("position", v)) t.setLocalPosition(v);
    float rot = t.localRotation();
    if (r.read("rotation", rot)) t.setLocalRotation(rot);
    Vec3 sc = t.localScale();
    if (r.read("scale", sc)) t.setLocalScale(sc);

    if (node.contains("components")) addComponents(obj, node["components"], build, where);
    if (node.contains("children") && node["children"].is_array()) {
        int i = 0;
        for (const auto& child : node["children"]) {
            buildNode(child, &t, build, where + "/" + std::to_string(i++), depth + 1);
        }
    }
    bool active = true;
    // Left until last so that the components and children have been built when the object is
    // switched.
    if (r.read("active", active)) obj->setActive(active);
    return obj;
}

void TemplateLoader::addComponents(GameObject* obj, const nlohmann::json& list,
                                   TemplateBuild& build, const std::string& where) {
    if (!list.is_array()) {
        Log::line(where + ".components: expected a list");
        return;
    }
    for (const auto& entry : list) {
        std::string type;
        FieldReader(entry, where + ".components").read("type", type);
        auto c = engine_.components().create(type);
        if (!c) {
            Log::line(where + ": unknown component type \"" + type + "\", skipped");
            continue;
        }
        // Fields are read before attach, so the component already has its settings when the object
        // receives it.
        c->readFields(FieldReader(entry, where + "." + type, &build));
        obj->attach(std::move(c));
    }
}

}  // namespace engine
