/*
 * Watches for the current boss's death and answers it once with a burst, a held picture, a camera
 * shake and a change of sound. watch must be called every frame, since the hold requested by one
 * call is carried out by the next. The shake and the victory phrase run as sequences made by the
 * director.
 */
#include "battle/fx/BossFall.h"

#include <array>

#include "battle/FlashLimiter.h"
#include "battle/MainController.h"
#include "battle/SoundController.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::Vec3;

namespace {

// A fixed, dying-away shake (no random numbers: the fight's stream is not the picture's).
constexpr std::array<Vec3, 7> SHAKE{{{0.32f, -0.22f, 0},
                                     {-0.28f, 0.2f, 0},
                                     {0.22f, 0.16f, 0},
                                     {-0.16f, -0.12f, 0},
                                     {0.1f, 0.08f, 0},
                                     {-0.05f, -0.04f, 0},
                                     {0, 0, 0}}};
constexpr float SHAKE_STEP = 0.045f;
constexpr Vec3 CAMERA_HOME{0, 0, -10};

}  // namespace

BossFall::BossFall(MainController& director) : director_(director) {}

void BossFall::watch() {
    if (holdNext_) {
        // A frame after the fall, so the held picture has the burst in it.
        holdNext_ = false;
        auto* render = director_.engine().services().find<engine::RenderSystem>();
        if (render) render->holdPicture(HOLD_FRAMES);
    }
    Enemy* boss = director_.currentBoss();
    // seen_ keeps a boss that stays Dead from falling again on later frames, while a different
    // boss still counts.
    if (!boss || boss->enemyState != Enemy::EnemyState::Dead || seen_.get() == boss) return;
    seen_ = boss->gameObject()->getRef<Enemy>();
    fall(*boss);
}

void BossFall::fall(const Enemy& boss) {
    ++fallen_;
    engine::Engine& e = director_.engine();
    Vec3 at = boss.transform().position();
    // A refused flash drops only the burst; the hold, the shake and the sound follow regardless.
    if (mayFlash()) {
        engine::GameObject* burst = e.instantiate(BURST, {at.x, at.y, 0});
        if (burst) dim(*burst, director_.flashLimiter().contrast());
    }
    holdNext_ = true;
    shakeCamera();
    sound();
}

// The burst is the fall's flash: with flashing reduced it asks the budget (the killing hit's
// flash of the same moment merges with it).
bool BossFall::mayFlash() {
    FlashLimiter& flashes = director_.flashLimiter();
    // Without reduction the request is skipped, so the fall takes nothing from the flash budget.
    return !flashes.reduced() || flashes.request(director_.engine().time().unscaledTime());
}

void BossFall::dim(engine::GameObject& burst, float contrast) {
    if (contrast >= 1.0f) return;
    for (const auto& c : burst.components()) {
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get())) {
            // Both ends are scaled alike, so the fade keeps its shape: at contrast 0.5, a start
            // alpha of 0.8 becomes 0.4.
            p->startColor.a *= contrast;
            p->endColor.a *= contrast;
        }
    }
    for (engine::Transform* child : burst.transform().children())
        dim(*child->gameObject(), contrast);
}

void BossFall::shakeCamera() {
    engine::GameObject* camera = director_.mainCamera;
    if (!camera) return;
    auto seq = director_.newSequence();
    // The shake waits 0.1 s, then takes seven steps of 0.045 s, about 0.42 s in all.
    seq->appendInterval(0.1f);
    for (Vec3 offset : SHAKE) {
        // Offsets are added to the fixed home position and not to the last step, so the final zero
        // offset puts the camera back exactly.
        seq->append(
            tw::moveTo(camera, CAMERA_HOME + offset, SHAKE_STEP)->setEase(tw::Ease::Linear));
    }
}

void BossFall::sound() {
    SoundController* s = director_.soundController;
    if (!s) return;
    s->stopMusic();
    if (s->seBossDeath) s->seBossDeath->play();
    // The callback holds the director and looks up the sound controller again, because it runs 0.9
    // s later.
    MainController* d = &director_;
    auto seq = director_.newSequence();
    seq->appendInterval(VICTORY_DELAY);
    seq->appendCallback([d] {
        if (d->soundController) d->soundController->playVictory();
    });
}
