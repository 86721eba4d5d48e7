#pragma once

#include <cstdint>

#include "engine/physics/ColliderId.h"

namespace engine {

// Receives the overlaps of a ContactWorld step. Every pair is reported twice, once from each
// side. Callbacks may add, remove, enable or disable colliders; the world applies those to the
// physics after the dispatch.
class ContactSink {
  public:
    virtual ~ContactSink() = default;
    virtual void contactStay(ColliderId self, uint64_t selfData, ColliderId other,
                             uint64_t otherData) = 0;
    virtual void contactExit(ColliderId self, uint64_t selfData, ColliderId other,
                             uint64_t otherData) = 0;
};

}  // namespace engine
