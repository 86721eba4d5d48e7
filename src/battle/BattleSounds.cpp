#include "battle/BattleSounds.h"

#include <cmath>

#include "battle/MainController.h"
#include "battle/SoundController.h"
#include "battle/Sun.h"
#include "battle/SunLight.h"
#include "data/GameDefine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

namespace {

void play(engine::AudioSource* source) {
    if (source) source->play();
}

// The beam counts as on once it has grown past this share of its size.
constexpr float BEAM_ON = 0.1f;

}  // namespace

BattleSounds::BattleSounds(MainController& director) : director_(director) {}

void BattleSounds::watch() {
    SoundController* sound = director_.soundController;
    if (!sound) return;
    if (director_.girl) watchGirl(*director_.girl, *sound);
    if (director_.sun) watchSun(*director_.sun, *sound);
}

void BattleSounds::watchGirl(const Girl& girl, SoundController& sound) {
    using S = Girl::GirlState;
    if (girl.girlState != girlState_) {
        // Her "Normal" is the pose without the umbrella: knocked down.
        if (girl.girlState == S::Normal && girlState_ == S::Kasa) play(sound.seGirlDown);
        if (girl.girlState == S::Bind) play(sound.seGirlBind);
        girlState_ = girl.girlState;
    }
    const bool burning = girl.damageParticle && !girl.damageParticle->isStopped();
    double now = director_.engine().time().unscaledTime();
    if (burning && (lastBurn_ < 0 || now - lastBurn_ >= BURN_GAP)) {
        play(sound.seGirlBurn);
        lastBurn_ = now;
    } else if (!burning) {
        lastBurn_ = -1;
    }
}

void BattleSounds::watchSun(const Sun& sun, SoundController& sound) {
    float y = sun.transform().position().y;
    // It drops in from above the screen; going down from its place is the game-over fall.
    bool falling = sunSeen_ && y < sunY_ && sunY_ > GameDefine::SUN_POSITION.y + 0.01f;
    if (falling && !sunFalling_) play(sound.seSunAppear);
    sunFalling_ = falling;
    sunSeen_ = true;
    sunY_ = y;

    const SunLight* light = sun.getCurrentSunLight();
    engine::GameObject* beam = light ? light->lightObject : nullptr;
    float scale = beam ? std::fabs(beam->transform().localScale().x) : 0.0f;
    if (scale >= BEAM_ON && beamScale_ < BEAM_ON) play(sound.seLightOn);
    beamScale_ = scale;
}
