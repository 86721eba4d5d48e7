#include "engine/SceneLoader.h"

#include <algorithm>

namespace engine {

bool SceneLoader::loadScene(const std::string& name, float fadeSeconds) {
    // Once the dark has been reached a new scene is on its way in: a request while it fades
    // in turns the fade round from where it is. While fading out, the first request stands.
    if (phase_ == Phase::FadingOut) return false;
    pending_ = name;
    duration_ = std::max(0.0f, fadeSeconds);
    elapsed_ = phase_ == Phase::FadingIn ? alpha_ * duration_ : 0;
    phase_ = Phase::FadingOut;
    return true;
}

void SceneLoader::update(float realDt, const std::function<void(const std::string&)>& load) {
    if (phase_ == Phase::Idle) return;
    elapsed_ += realDt;
    float t = duration_ <= 0 ? 1.0f : std::min(1.0f, elapsed_ / duration_);
    if (phase_ == Phase::FadingOut) {
        alpha_ = t;
        if (t < 1.0f) return;
        load(pending_);
        phase_ = Phase::FadingIn;
        elapsed_ = 0;
        return;
    }
    alpha_ = 1.0f - t;
    if (t >= 1.0f) {
        alpha_ = 0;
        phase_ = Phase::Idle;
    }
}

}  // namespace engine
