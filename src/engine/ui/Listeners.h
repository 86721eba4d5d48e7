#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Callbacks by id. Invoking works on a copy, so a listener may add or remove listeners, or
// destroy the thing it listens to, while it runs.
template <class... Args>
class Listeners {
  public:
    using Fn = std::function<void(Args...)>;

    int add(Fn f) {
        list_.emplace_back(++lastId_, std::move(f));
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(list_, [id](const auto& e) { return e.first == id; });
    }
    void clear() { list_.clear(); }
    size_t size() const { return list_.size(); }
    void invoke(Args... args) const {
        auto copy = list_;
        for (auto& [id, f] : copy) f(args...);
    }

  private:
    std::vector<std::pair<int, Fn>> list_;
    int lastId_ = 0;
};

}  // namespace engine
