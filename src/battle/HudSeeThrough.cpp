/*
 * Moves the graphic's alpha toward a target that is chosen afresh on each update, by looking for a
 * child of the enemy layer whose picture meets the button's screen area. Only the colour's alpha
 * is written, so the tint set elsewhere stays.
 */
#include "battle/HudSeeThrough.h"

#include <algorithm>

#include "battle/MainController.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteBounds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFrame.h"

namespace {
constexpr float FADE_PER_SECOND = 4;  // alpha a second, out and back

// The comparisons are strict, so touching edges do not count: a spanning x 0 to 10 and b starting
// at 10 fail on 10 < 10.
bool overlaps(const engine::DesignRect& a, const engine::DesignRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

void HudSeeThrough::readFields(const engine::FieldReader& r) {
    r.readComponent("mainController", mainController);
    r.readComponent("graphic", graphic);
}

void HudSeeThrough::start() {
    if (!graphic) graphic = gameObject()->getComponent<engine::Graphic>();
}

bool HudSeeThrough::creatureBehind() const {
    if (!mainController || !mainController->enemyLayer || !mainController->mainCamera) return false;
    auto* camera = mainController->mainCamera->getComponent<engine::Camera>();
    if (!camera) return false;
    engine::DesignRect button = engine::UiFrame::of(*gameObject()).screenRect();
    for (engine::Transform* t : mainController->enemyLayer->transform().children()) {
        auto area = engine::SpriteBounds::of(*t->gameObject(), *camera);
        if (area && overlaps(*area, button)) return true;
    }
    return false;
}

// Unscaled time: the fade keeps its pace while the story runs fast.
void HudSeeThrough::update() {
    if (!graphic) return;
    float target = creatureBehind() ? SEE_THROUGH_ALPHA : 1.0f;
    float step = FADE_PER_SECOND * engine().time().unscaledDeltaTime();
    // Clamped so the fade lands on its target: at 0.36 with a step of 0.064, fading out gives 0.35
    // and not 0.296.
    alpha_ = target < alpha_ ? std::max(target, alpha_ - step) : std::min(target, alpha_ + step);
    engine::Color c = graphic->color();
    c.a = alpha_;
    graphic->setColor(c);
}
