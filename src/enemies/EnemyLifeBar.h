#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

// An enemy's life bar in the world, above its sprite: a frame and a fill whose x scale is the share
// of life left (the fill's pivot sits on its left edge, so it shrinks leftward). Template field
// "fill": path of the fill object.
class EnemyLifeBar : public engine::Component {
  public:
    engine::GameObject* fill = nullptr;

    void readFields(const engine::FieldReader& r) override;
    void awake() override { refresh(); }

    float maxValue() const { return maxValue_; }
    float value() const { return value_; }
    void setMaxValue(float max);
    void setValue(float value);
    // The share shown, 0 to 1.
    float fraction() const;

    void show(bool visible);
    bool isShown() const;

  private:
    void refresh();

    float maxValue_ = 1.0f;
    float value_ = 1.0f;
};
