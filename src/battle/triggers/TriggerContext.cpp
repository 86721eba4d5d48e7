/*
 * Gives the stage functions their view of the director and builds callbacks for their sequences.
 * The boss is read once, at construction, while the callbacks look up the boss and the sound when
 * they run. The director must therefore outlive every sequence that holds one. The lookups return
 * null where the director has nothing, so callers test them.
 */
#include "battle/triggers/TriggerContext.h"

#include "battle/MainController.h"
#include "battle/SoundController.h"
#include "battle/Sun.h"
#include "battle/triggers/TriggerSteps.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"

TriggerContext::TriggerContext(MainController& director)
    : director_(director), boss_(director.currentBoss()) {}

Sun* TriggerContext::sun() const {
    return director_.sun;
}

engine::GameObject* TriggerContext::sunObject() const {
    return director_.sun ? director_.sun->gameObject() : nullptr;
}

engine::GameObject* TriggerContext::bossObject() const {
    return boss_ ? boss_->gameObject() : nullptr;
}

SoundController* TriggerContext::sound() const {
    return director_.soundController;
}

// The light-change button is the one the director holds as btnPause.
engine::GameObject* TriggerContext::lightButton() const {
    return director_.btnPause ? director_.btnPause->gameObject() : nullptr;
}

engine::Button* TriggerContext::quickButton() const {
    return director_.btnQuick;
}

engine::Image* TriggerContext::helpImage() const {
    return director_.helpImg;
}

engine::Image* TriggerContext::helpGirlImage() const {
    return director_.helpGirlImg;
}

std::shared_ptr<engine::tween::Sequence> TriggerContext::ownSequence() const {
    return director_.newSequence();
}

// The timeline's resets end fast-forward; a pause is the player's, and only closing it
// resumes (a panel opened on the frame a reset comes due would otherwise run on open).
void TriggerContext::setTimeScale(float scale) const {
    // Exactly zero counts as paused; any other scale, fast-forward included, is replaced.
    if (director_.engine().time().timeScale() == 0) return;
    director_.setTimeScale(scale);
}

std::function<void()> TriggerContext::bossMusic() const {
    // A local pointer is captured and not this, because the context may be gone by the time the
    // callback runs.
    MainController* d = &director_;
    return [d] {
        SoundController* s = d->soundController;
        if (!s) return;
        trigger::stop(s->bgmStage01);
        trigger::play(s->bgmBoss01);
    };
}

std::function<void()> TriggerContext::bossStarts() const {
    MainController* d = &director_;
    return [d] {
        // This may be a different boss from boss_, or none, if the director's boss changed after
        // the trigger fired.
        if (Enemy* b = d->currentBoss()) b->move();
    };
}

std::function<void()> TriggerContext::shakeSmall() const {
    MainController* d = &director_;
    return [d] { d->moveCameraForShakeSmall(); };
}
