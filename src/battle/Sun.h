#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/CountTimer.h"
#include "engine/Ref.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class GameObject;
class SpriteRenderer;
namespace tween {
class Sequence;
}
}  // namespace engine

class Enemy;
class Girl;
class SunLight;

// The player's piece: carries one light, switches lights with a short animation, is
// stunned by hits, and lends its moves to the set-pieces. The beam's contacts arrive here,
// and every light bullet forwards its own.
class Sun : public engine::Behaviour, public engine::ContactListener {
  public:
    // Light templates by light id, and the three face sprites (resource paths).
    std::string sunLightNormal, sunLightCross, sunLightFlare, sunLight3way, sunLightSignal;
    std::string spriteFaceNormal, spriteFaceDamage, spriteFaceGameover;
    engine::GameObject* spriteFace = nullptr;
    engine::SpriteRenderer* spriteRendererFace = nullptr;

    SunLight* sunLight = nullptr;
    // Read it freely; change it through setRotateEnable so the trace sees every change.
    bool rotateEnable = false;
    bool damage = false;
    engine::CountTimer ctDamageRecovery{999};
    std::shared_ptr<engine::tween::Sequence> seqChangeLace;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void update() override;

    bool isRotate() const { return rotateEnable; }
    void setRotateEnable(bool enabled);
    SunLight* getCurrentSunLight() const { return sunLight; }
    void changeLace() { changeLaceAndRotate(true); }
    void changeLaceAndRotate(bool rotate);
    void addDamage(float damageCnt);
    bool isSunBattleCalc() const;
    // A light switch is running: the light spares the girl meanwhile.
    bool isChangingLace() const;

    void sunOpeningAppear(engine::tween::Sequence& seq);
    void sunAppear(engine::tween::Sequence& seq);
    void sunLightOff(engine::tween::Sequence& seq);
    void sunLightOn(engine::tween::Sequence& seq);
    void sunLightOnAndNoRotate(engine::tween::Sequence& seq);
    void sunGameOverDown(engine::tween::Sequence& seq);
    void appendLightOut(engine::tween::Sequence& seq);

    void onContactStay(engine::Collider& self, engine::Collider& other) override;
    void onContactExit(engine::Collider& self, engine::Collider& other) override;

  private:
    std::shared_ptr<engine::tween::Sequence> newSequence();
    // Template of a light id, counting the switch in the play result.
    const std::string& lightTemplateFor(const std::string& lightId) const;
    SunLight* createLight(const std::string& lightId);
    void appendSwitchOut(engine::tween::Sequence& seq, SunLight* old);
    void appendSwitchIn(engine::tween::Sequence& seq, SunLight* light);
    void dropUnfinishedSwitch();
    void showFace(const std::string& sprite);
    void appendDropIn(engine::tween::Sequence& seq);
    void stayEnemy(engine::GameObject& obj);
    void stayGirl(engine::GameObject& obj);

    // The light the running switch brings in, so a switch started on top of it can drop it.
    engine::Ref<engine::GameObject> incomingLight_;
};
