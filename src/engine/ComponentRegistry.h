/*
 * Maps names to factories, so a component can be made from a name in data. Adding a name again
 * replaces its factory, and create() gives null for an unknown one.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Component classes by the name templates use for them.
class ComponentRegistry {
  public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    template <class T>
    void add(const std::string& name) {
        // T needs a default constructor; each create() runs the lambda again and gives a new
        // object.
        factories_[name] = [] { return std::make_shared<T>(); };
    }
    void add(const std::string& name, Factory f) { factories_[name] = std::move(f); }
    std::shared_ptr<Component> create(const std::string& name) const {
        auto it = factories_.find(name);
        return it == factories_.end() ? nullptr : it->second();
    }
    bool has(const std::string& name) const { return factories_.count(name) > 0; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // The map is ordered, so the names come out sorted.
        for (const auto& [name, f] : factories_) out.push_back(name);
        return out;
    }

  private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
