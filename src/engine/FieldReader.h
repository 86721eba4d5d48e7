#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class TemplateBuild;

// Reads a component's fields from its template entry. A missing key keeps the field's
// default; a value of the wrong type is logged once and also keeps the default, so a
// faulty template never takes the game down.
class FieldReader {
  public:
    FieldReader(const nlohmann::json& j, std::string where, TemplateBuild* build = nullptr)
        : j_(j), where_(std::move(where)), build_(build) {}

    bool has(const char* key) const { return j_.is_object() && j_.contains(key); }
    const nlohmann::json& raw() const { return j_; }
    const std::string& where() const { return where_; }

    bool read(const char* key, bool& out) const;
    bool read(const char* key, int& out) const;
    bool read(const char* key, float& out) const;
    bool read(const char* key, std::string& out) const;
    bool read(const char* key, Vec2& out) const;
    bool read(const char* key, Vec3& out) const;
    bool read(const char* key, Color& out) const;
    bool read(const char* key, std::vector<std::string>& out) const;
    bool read(const char* key, std::vector<float>& out) const;
    bool read(const char* key, std::vector<Vec2>& out) const;
    bool read(const char* key, std::vector<Vec3>& out) const;

    template <class E>
    requires std::is_enum_v<E>
    bool read(const char* key, E& out) const {
        int v = static_cast<int>(out);
        if (!read(key, v)) return false;
        out = static_cast<E>(v);
        return true;
    }

    // An object reference by path ("Canvas/BtnQuick"), resolved once the whole tree
    // exists: relative to the template's root first, then from the scene's roots.
    void readObject(const char* key, GameObject*& out) const;
    // A component of the object at a path (its first component of type T).
    template <class T>
    void readComponent(const char* key, T*& out) const {
        deferObject(key, [&out](GameObject* o) { out = o ? o->getComponent<T>() : nullptr; });
    }
    // The same for a list of paths.
    void readObjects(const char* key, std::vector<GameObject*>& out) const;

  private:
    void deferObject(const char* key, std::function<void(GameObject*)> set) const;
    const nlohmann::json* get(const char* key) const;
    void wrongType(const char* key, const char* expected) const;

    const nlohmann::json& j_;
    std::string where_;
    TemplateBuild* build_;
};

// Colours in templates: "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
bool parseColor(const nlohmann::json& j, Color& out);

}  // namespace engine
