#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Stacks the active children with a UiRect from the top of this element downwards,
// centred across, every frame (rows come and go while a list is rebuilt).
class VerticalLayout : public Behaviour {
  public:
    float spacing = 8.0f;
    float paddingTop = 0.0f;

    void readFields(const FieldReader& r) override;
    void update() override { arrange(); }
    void arrange();
};

}  // namespace engine
