#pragma once

#include <string>

#include "enemies/EnemyPlaceholder.h"

// The Moon, the last boss. Its eye decides whether the light can hurt it: open, it can; closed or
// showing the sleeping boy's eye, it is guarded. The battle triggers change the eye through the
// three sequence steps below. Its own fight is still to be built: for now it opens its eye and
// walks at the girl.
class EnemyMoon : public EnemyPlaceholder {
  public:
    static constexpr const char* EYE_OPEN = "SpEyeOpen";
    static constexpr const char* EYE_CLOSE = "SpEyeClose";
    static constexpr const char* EYE_OPEN_BOY = "SpEyeOpenBoy";

    engine::GameObject* spEyeOpen = nullptr;
    engine::GameObject* spEyeClose = nullptr;
    engine::GameObject* spEyeOpenBoy = nullptr;
    std::string sleepRing;  // template of the sleep attack's ring
    bool sleepFlg = false;

    void readFields(const engine::FieldReader& r) override;
    void awakeExe() override;
    void move() override;
    void actionCancelCustom(engine::tween::Sequence& seq) override;

    // Shows one eye; the open eye lifts the guard, the closed and the boy's eye set it. Any other
    // name hides them all and leaves the guard as it was.
    void changeImage(const std::string& name);
    void changeSpEyeOpen(engine::tween::Sequence& seq);
    void changeSpEyeClose(engine::tween::Sequence& seq);
    void changeSpEyeOpenBoy(engine::tween::Sequence& seq);

  private:
    void appendEye(engine::tween::Sequence& seq, const char* name, bool stopParticle);
};
