#pragma once

#include <memory>
#include <string>

#include "data/EventEnemy.h"
#include "engine/Component.h"
#include "engine/CountTimer.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Random;
namespace tween {
class Sequence;
}
}  // namespace engine

class EnemyBattle;
class EnemyLifeBar;
class MainController;

// What every creature and boss shares: life and its bar, light damage with its start-up delay, the
// break that knocks it back, binding the girl, death with its drop, and facing. Kinds override the
// five operations below; every motion is a tween sequence.
class Enemy : public engine::Behaviour {
  public:
    enum class EnemyState : int { Normal = 0, GirlBind = 1, Cancel = 2, Dead = 3 };

    // Hurt only inside this box (world units); the right and top edges are outside.
    static constexpr float WINDOW_X = 10.0f;
    static constexpr float WINDOW_Y = 5.0f;

    // Template values; the code defaults stand for a template that leaves them out.
    int maxHp = 100;
    int breakDamage = -1;
    float dangerMax = 5.0f;
    int dropMoney = 0;
    int dropMoonPer = 0;
    // A world-space bar over the sprite (the UI slider lives on the canvas).
    EnemyLifeBar* hpSlider = nullptr;
    engine::ParticleSystem* damageParticle = nullptr;
    bool showHp = true;
    bool touchGirlDown = true;
    int touchGirlDamage = 0;

    // Run-time state.
    int hp = 0;
    int continueDamage = 0;
    int dire = 1;
    std::shared_ptr<engine::tween::Sequence> seqMove;
    engine::GameObject* sprites = nullptr;
    engine::CountTimer ctDamage{0.1f};
    int damage = 0;
    bool guardFlag = false;
    MainController* mainController = nullptr;
    EnemyState enemyState = EnemyState::Normal;
    bool initWaitFlag = true;

    // Set by the director when it creates the enemy; the trace names enemies by uid.
    EventEnemy::EnemyId enemyId = EventEnemy::EnemyId::None;
    int uid = 0;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // What a kind overrides; the base gives the common behaviour of each.
    virtual void awakeExe() {}
    virtual void move() {}
    virtual void actionDeadCustom(engine::tween::Sequence& seq);
    virtual void actionCancelCustom(engine::tween::Sequence& seq);
    virtual void actionGirlBindCore(engine::tween::Sequence& seq);

    void setHp(int hp);
    void fullCare();
    // Hard mode's tougher enemy: life x1.2 then full, break damage x1.1, both truncated in 32-bit
    // float (so a never-breaking -1 stays -1).
    void applyHardMode();
    static int hardMaxHp(int maxHp);
    static int hardBreakDamage(int breakDamage);
    bool isDamagePer(int per) const;
    // Life left in percent (32-bit float); 0 for a template without life.
    float lifePercent() const;
    bool isDead() const { return hp <= 0; }

    bool isApplyDamage() const;
    void addDamage(int add) { damage = add; }
    void damageAction();
    void damageEndAction();
    bool isWindowOut() const;

    bool canBind() const { return enemyState == EnemyState::Normal; }
    void actionGirlBind();
    std::shared_ptr<engine::tween::Sequence> getSeqMove() const { return seqMove; }
    void unBindGirl();

    engine::Vec3 applyDireX(engine::Vec3 v) const {
        return {v.x * static_cast<float>(dire), v.y, v.z};
    }
    engine::Vec3 applyDireZ(engine::Vec3 v) const { return {0, 0, v.z * static_cast<float>(dire)}; }
    void initTransform();
    void seqFlip(engine::tween::Sequence& seq);
    void updateStatus();

    void actionDead();
    void actionCancel();
    // Goes away without dying (no drop, no sound): a creature whose path is over, so nothing
    // waiting for an empty enemy layer waits on it for good.
    void leave();

    // Writes the trace's "enemy" line (the director calls it once the enemy is set up).
    void traceCreated(bool boss);
    // Writes the trace's "enemy_action" line: a boss or creature has chosen what it does next.
    void traceAction(const std::string& action);
    // A fresh sequence from the scene's tween manager, linked to this enemy's life.
    std::shared_ptr<engine::tween::Sequence> newSequence();

    // The template name this enemy was made from (its root object's name).
    const std::string& kindName() const;
    static const char* stateName(EnemyState s);
    // The battle this enemy reports to (null until it starts); its effects ask it too.
    EnemyBattle* battle() const { return battle_; }

  protected:
    void applyDamage();
    void setState(EnemyState s);

    // What the kinds share when they build their sequences.
    engine::Vec3 position() const;
    void place(engine::Vec3 world);
    // A random integer in [minInclusive, maxExclusive) from the seeded Random service.
    int draw(int minInclusive, int maxExclusive);
    // Creates another enemy through the director, starts it and traces it.
    Enemy* spawn(EventEnemy::EnemyId id, engine::Vec3 posi);
    // The y the girl stands on and where she stands (written at every battle start).
    float girlY() const;
    engine::Vec3 girlPosition() const;
    bool hardMode() const;
    // A side point or angle: mirrored for an enemy that faces left.
    engine::Vec3 side(float x, float y) const { return applyDireX({x, y, 0}); }
    float sideAngle(float degrees) const { return applyDireZ({0, 0, degrees}).z; }

  private:
    void resolveBattle();
    void die();
    void stopDamageEffects();

    EnemyBattle* battle_ = nullptr;
    std::shared_ptr<engine::Random> ownRandom_;
};
