#pragma once

#include <functional>
#include <string>

namespace engine {

// Fades out over T, loads the scene, fades in over T. Runs on real time, so it works
// while the game's time scale is 0 and takes its real length even headless.
class SceneLoader {
  public:
    enum class Phase { Idle, FadingOut, FadingIn };

    // Returns false (and changes nothing) while another load is fading out.
    bool loadScene(const std::string& name, float fadeSeconds);
    // Advances by real seconds; calls load(name) when the screen is fully dark.
    void update(float realDt, const std::function<void(const std::string&)>& load);

    Phase phase() const { return phase_; }
    bool busy() const { return phase_ != Phase::Idle; }
    // 0 = clear, 1 = fully covered.
    float fadeAlpha() const { return alpha_; }
    const std::string& pendingScene() const { return pending_; }

  private:
    Phase phase_ = Phase::Idle;
    std::string pending_;
    float duration_ = 0, elapsed_ = 0, alpha_ = 0;
};

}  // namespace engine
