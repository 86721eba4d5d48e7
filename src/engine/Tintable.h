#pragma once

#include "engine/Math.h"

namespace engine {

// Anything with a colour and alpha that fades can drive: sprites, UI graphics, text.
class Tintable {
  public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color c) = 0;
};

}  // namespace engine
