/*
 * Declares the girl as a set of states with hp, pose objects and timers around them. While play
 * goes on, the director reads girlState on its updates and ends the game once it is Dead. It also
 * restarts seqWalk when a battle starts, and calls pauseWalk and invisibleStatus when one stops.
 * Harm goes through addDamage, which setDamage only stores, and isSunDamage tells from the state
 * alone whether she is exposed to the light.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/CountTimer.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Slider;
namespace tween {
class Sequence;
}
}  // namespace engine

class Enemy;

// The girl the player protects: walks under her umbrella, is knocked down, bound and
// carried off, escapes, heals, is hurt by enemies and by the light while exposed, dies.
class Girl : public engine::Behaviour, public engine::ContactListener {
  public:
    enum class GirlState : int {
        Kasa = 0,
        Normal = 1,
        Bind = 2,
        BindCancel = 3,
        Escape = 4,
        Dead = 5
    };

    // Sprite names under "Textures/Girl/" for the umbrella she carries.
    struct UmbrellaLook {
        const char* kasa;
        const char* normal;
        const char* dead;
    };
    // The looks are filled by position, in the order kasa, normal, dead; a swapped pair would
    // still compile and show the wrong picture.
    static constexpr UmbrellaLook LOOK_PLAIN{"girl_normal_00", "girl_damage_00", "girl_dead_00"};
    static constexpr UmbrellaLook LOOK_A{"girl_blue_normal_00", "girl_blue_damage_00",
                                         "girl_blue_dead_00"};
    static constexpr UmbrellaLook LOOK_B{"girl_red_normal_00", "girl_red_damage_00",
                                         "girl_red_dead_00"};

    engine::GameObject* girlKasa = nullptr;
    engine::GameObject* girlNormal = nullptr;
    engine::GameObject* girlDead = nullptr;
    engine::GameObject* shadow = nullptr;
    // The director doubles this in the tutorial, so 100 becomes 200: read the field and don't
    // assume its default.
    int maxHp = 100;
    engine::Slider* hpSlider = nullptr;  // life bar over her head
    engine::ParticleSystem* damageParticle = nullptr;

    int hp = 0;
    engine::CountTimer ctRecovery{3};
    engine::CountTimer ctBind{5};
    engine::CountTimer ctDamage{0.1f};
    engine::CountTimer ctGirlCure{0.1f};
    GirlState girlState = GirlState::Kasa;
    bool damage = false;
    bool bindDead = false;
    int addDamage = 0;
    // Null until a sequence is built, so test it before use, as the director's battleStart does.
    std::shared_ptr<engine::tween::Sequence> seqWalk;
    std::shared_ptr<engine::tween::Sequence> seqDanger;
    engine::Vec3 initPosition;
    engine::Ref<Enemy> enemyBind;
    int curePoint = 1;

    static const char* stateName(GirlState s);

    void readFields(const engine::FieldReader& r) override;
    void start() override;
    void update() override;

    void fullCare();
    void pauseWalk();
    void invisibleStatus();
    // True for Normal and Bind alone; a state added to the enum counts as unexposed until it is
    // listed here.
    bool isSunDamage() const {
        return girlState == GirlState::Normal || girlState == GirlState::Bind;
    }
    // Replaces the stored amount and leaves hp alone: setDamage(3) followed by setDamage(5) leaves
    // 5, not 8.
    void setDamage(int d) { addDamage = d; }
    void damageAction();
    void damageEndAction();
    void forceDamageGirl(int damage);
    void deleteBindEnemyIf(Enemy* enemy);
    void setGirlStateBindCancel();

    void switchKasa();
    void switchNormal();
    void updateDamage();
    void deadAction();
    void actionBindIf();
    void actionEscape();

    void onContactStay(engine::Collider& self, engine::Collider& other) override;
    void onContactExit(engine::Collider& self, engine::Collider& other) override;

  private:
    std::shared_ptr<engine::tween::Sequence> newSequence();
    void applyUmbrella();
    void buildWalk();
    void setState(GirlState s);
    void showPose(engine::GameObject* pose);
    void showLifeBar(bool show);
    void drawLifeBar();
    void traceHp();
    void cureTick();
    // Gives the binder's slot and its limit back once the binder is dead or gone.
    void forgetLostBinder();
    Enemy* touchingEnemy(engine::Collider& other) const;

    int tracedHp_ = -1;
};
