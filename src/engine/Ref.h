#pragma once

#include <memory>

namespace engine {

// A handle to something that can be destroyed while others still point at it.
// get() answers null once the target is gone, so stale references never crash.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.weak()) {}

    T* get() const { return ptr_.lock().get(); }
    std::shared_ptr<T> lock() const { return ptr_.lock(); }
    explicit operator bool() const { return !ptr_.expired(); }
    T* operator->() const { return get(); }
    bool expired() const { return ptr_.expired(); }
    void reset() { ptr_.reset(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }
    bool operator==(const Ref& o) const {
        return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_);
    }

  private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
