/*
 * Turns a value and a maximum into the x scale of the fill, redrawn whenever either changes.
 */
#include "enemies/EnemyLifeBar.h"

#include <algorithm>

#include "engine/FieldReader.h"
#include "engine/GameObject.h"

void EnemyLifeBar::readFields(const engine::FieldReader& r) {
    r.readObject("fill", fill);
}

void EnemyLifeBar::setMaxValue(float max) {
    maxValue_ = max;
    refresh();
}

void EnemyLifeBar::setValue(float value) {
    value_ = value;
    refresh();
}

float EnemyLifeBar::fraction() const {
    // Avoids dividing by zero; an empty maximum shows an empty bar. Otherwise 30 of 120 gives
    // 0.25, and overheal stops at 1.
    if (maxValue_ <= 0) return 0.0f;
    return std::clamp(value_ / maxValue_, 0.0f, 1.0f);
}

void EnemyLifeBar::show(bool visible) {
    if (gameObject()) gameObject()->setActive(visible);
}

bool EnemyLifeBar::isShown() const {
    return gameObject() && gameObject()->activeSelf();
}

void EnemyLifeBar::refresh() {
    if (!fill) return;
    engine::Vec3 s = fill->transform().localScale();
    fill->transform().setLocalScale({fraction(), s.y, s.z});
}
