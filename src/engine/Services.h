#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {

// The platform pieces a frame needs (tweens, contacts, resources, renderer, audio, input,
// clock, random) by type, so the object world does not depend on any one of them and
// tests can swap any of them.
class Services {
  public:
    template <class T>
    void set(T* service) {
        map_[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* find() const {
        auto it = map_.find(std::type_index(typeid(T)));
        return it == map_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // For services every run provides; a missing one is a set-up fault.
    template <class T>
    T& get() const {
        T* s = find<T>();
        if (!s) throw std::logic_error(std::string("service not set: ") + typeid(T).name());
        return *s;
    }

  private:
    std::unordered_map<std::type_index, void*> map_;
};

}  // namespace engine
