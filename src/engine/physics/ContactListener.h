#pragma once

namespace engine {

class Collider;

// Implemented by behaviours that want the contacts of the colliders on their object (or of
// child colliders that have no listener of their own, like a beam reporting to its sun).
// The other collider's object may already be gone on exit: check other.gameObject().
class ContactListener {
  public:
    virtual ~ContactListener() = default;
    virtual void onContactStay(Collider& self, Collider& other) = 0;
    virtual void onContactExit(Collider& self, Collider& other) = 0;
};

}  // namespace engine
