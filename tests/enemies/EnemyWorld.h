#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleRegistry_SunGirl.h"
#include "battle/Girl.h"
#include "data/DataTestEnv.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/TrophyUtils.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBattle.h"
#include "enemies/EnemyKinds.h"
#include "engine/Engine.h"
#include "engine/Trace.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/device/SeededRandom.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiComponents.h"

namespace enemytest {

inline constexpr float DT = 1.0f / 60.0f;
// Where the battle director puts the girl at battle start on our stage.
inline constexpr engine::Vec3 GIRL_AT{0, -2.5f, 0};

// Draws from a script first, then from a seeded generator; remembers every range asked.
class ScriptedRandom : public engine::Random {
  public:
    std::deque<int> script;
    std::vector<std::pair<int, int>> asked;

    int range(int minInclusive, int maxExclusive) override {
        asked.emplace_back(minInclusive, maxExclusive);
        if (script.empty()) return seeded_.range(minInclusive, maxExclusive);
        int v = script.front();
        script.pop_front();
        return v;
    }
    float value() override { return seeded_.value(); }

  private:
    engine::SeededRandom seeded_{7};
};

// Rides along on the girl's object and notes every enemy her collider has touched.
class TouchRecorder : public engine::Component, public engine::ContactListener {
  public:
    std::set<int> touchedBy;
    void onContactStay(engine::Collider&, engine::Collider& other) override {
        engine::GameObject* o = other.gameObject();
        if (Enemy* e = o ? o->getComponent<Enemy>() : nullptr) touchedBy.insert(e->uid);
    }
    void onContactExit(engine::Collider&, engine::Collider&) override {}
};

// The battle around the enemies: makes enemies from the real templates and records what the
// director would have been asked to do.
class BattleDouble : public EnemyBattle {
  public:
    engine::Engine* engine = nullptr;
    engine::GameObject* layer = nullptr;
    engine::GameObject* director = nullptr;
    Girl* girl = nullptr;
    std::vector<std::pair<std::string, int>> drops;  // kind, amount
    std::vector<EventEnemy::EnemyId> created;
    int deleteSounds = 0;
    int hitSounds = 0;
    int cameraShakes = 0;
    int bigShakes = 0;
    int smallShakes = 0;
    std::vector<int> forcedDamage;
    int releases = 0;
    std::vector<engine::Vec3> dropAt;
    std::vector<float> sunDamage;  // seconds of each hurt
    int thunders = 0;
    int damageSounds = 0;
    int thunderSounds = 0;

    Enemy* createEnemy(EventEnemy::EnemyId id, engine::Vec3 posi) override {
        created.push_back(id);
        engine::GameObject* o =
            engine->instantiate(EnemyKinds::forId(id).templatePath, posi, &layer->transform());
        Enemy* e = o ? o->getComponent<Enemy>() : nullptr;
        if (e) e->enemyId = id;
        return e;
    }
    void dropMoney(int amount, engine::Vec3 at) override {
        drops.emplace_back("money", amount);
        dropAt.push_back(at);
    }
    void dropMoon(int count, engine::Vec3 at) override {
        drops.emplace_back("moon", count);
        dropAt.push_back(at);
    }
    void moveCameraForDelete() override { ++cameraShakes; }
    void moveCameraForShake() override { ++bigShakes; }
    void moveCameraForShakeSmall() override { ++smallShakes; }
    void playSound(Sound s) override {
        if (s == Sound::Delete) ++deleteSounds;
        if (s == Sound::Damage) ++damageSounds;
        if (s == Sound::Thunder) ++thunderSounds;
        if (s == Sound::Hit) ++hitSounds;
    }
    void addDamageToSun(float seconds) override { sunDamage.push_back(seconds); }
    void effectThunder() override { ++thunders; }
    // The girl as the director hands her over and takes her back.
    void setGirlContact(bool touched) override { girl->damage = touched; }
    void carryGirl(Enemy& carrier) override {
        girl->transform().setParent(&carrier.transform(), true);
    }
    void releaseGirl(Enemy& carrier) override {
        girl->transform().setParent(&director->transform(), true);
        girl->damage = false;
        girl->deleteBindEnemyIf(&carrier);
        girl->setGirlStateBindCancel();
        ++releases;
    }
    void forceDamageGirl(int damage) override {
        forcedDamage.push_back(damage);
        girl->forceDamageGirl(damage);
    }
};

// A headless battle stage: real engine, tweens, contacts and templates, the real girl on her spot
// under a stand-in director, game data over a temporary save store, a fixed frame step, a scripted
// random source and the trace kept as parsed lines. The fight is off unless a test turns it on, so
// she only reacts to enemies when asked to.
class EnemyWorld : public ::testing::Test {
  protected:
    testing_support::DataTestEnv data;
    engine::Engine e;
    engine::tween::TweenManager tweens;
    engine::PhysicsSystem physics{e};
    engine::ResourceStore store{BRELLITH_SOURCE_RESOURCES};
    ScriptedRandom random;
    BattleDouble battle;
    std::vector<nlohmann::json> trace;
    engine::Trace tracer{
        e, [this](const std::string& l) { trace.push_back(nlohmann::json::parse(l)); }};
    Girl* girl = nullptr;
    TouchRecorder* touches = nullptr;

    void SetUp() override {
        engine::Log::setQuiet(true);
        e.services().set<engine::tween::TweenManager>(&tweens);
        engine::tween::installTweens(e, tweens);
        physics.install();
        e.services().set<engine::Random>(&random);
        e.services().set<engine::Trace>(&tracer);
        e.services().set<EnemyBattle>(&battle);
        e.services().set<GameState>(&data.state());
        e.templates().setSource([this](const std::string& p) { return store.json(p); });
        engine::registerRenderComponents(e.components());
        e.components().add<engine::Collider>("Collider");
        EnemyKinds::registerComponents(e.components());
        engine::registerUiComponents(e.components());
        registerSunAndGirl(e.components());
        data.trophyUtils().startGamePlayResult("Chapter01", TrophyUtils::MODE_NORMAL);

        battle.engine = &e;
        battle.layer = e.createObject("EnemyLayer");
        battle.director = e.createObject("MainController");
        engine::GameObject* g =
            e.instantiate("Prefab/Battle/Girl", GIRL_AT, &battle.director->transform());
        ASSERT_NE(g, nullptr);
        girl = battle.girl = g->getComponent<Girl>();
        touches = g->addComponent<TouchRecorder>();
        data.gameSettings().GIRL_POSITION = g->transform().position();
    }
    void TearDown() override {
        // The world outlives the trace writer: its last objects go after this fixture's parts.
        tweens.killAll();
        e.services().set<engine::Trace>(nullptr);
        e.services().set<EnemyBattle>(nullptr);
        engine::Log::setQuiet(false);
    }

    template <class T = Enemy>
    T* make(const std::string& kind, engine::Vec3 at) {
        engine::GameObject* o =
            e.instantiate("Prefab/Enemy/" + kind, at, &battle.layer->transform());
        return o ? o->getComponent<T>() : nullptr;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e.frame(DT);
    }
    void seconds(float s) { frames(static_cast<int>(s / DT + 0.5f)); }

    // One kind's carry-off once it has bound her: how long it takes and its time scale.
    struct CarryOff {
        const char* kind;
        bool hard;
        float seconds, scale;
    };
    void expectCarryOff(const CarryOff& c) {
        data.gameManager().modeHard = c.hard;
        Enemy* en = make(c.kind, {3, -3, 0});
        en->actionGirlBind();
        EXPECT_FLOAT_EQ(en->getSeqMove()->duration(), c.seconds) << c.kind << c.hard;
        EXPECT_FLOAT_EQ(en->getSeqMove()->timeScale(), c.scale) << c.kind << c.hard;
        en->unBindGirl();
    }

    std::vector<nlohmann::json> lines(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& l : trace) {
            if (l["ev"] == ev) out.push_back(l);
        }
        return out;
    }
    std::vector<std::string> states(int uid) const {
        std::vector<std::string> out;
        for (const auto& l : lines("enemy_state")) {
            if (l["uid"] == uid) out.push_back(l["state"]);
        }
        return out;
    }
};

}  // namespace enemytest
