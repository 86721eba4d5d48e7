/*
 * Builds a small battle stage on which tests can drive a real sun, its lights, the girl and bare
 * enemies frame by frame. SetUp wires the engine, tweens, physics and game data together through
 * the engine's services, then registers the component types that the templates are built from.
 * Tests make their objects with the make helpers, choose a light through the shared game data, and
 * advance time with frames, run or runUntil. Trace lines are parsed into a list on the way, so a
 * test can also check what was reported. What enemies ask of the battle goes to a StageBattle,
 * which acts on the girl last made.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameScreen.h"
#include "battle/BattleRegistry_SunGirl.h"
#include "battle/Girl.h"
#include "battle/LightBullet.h"
#include "battle/Sun.h"
#include "battle/SunLight.h"
#include "data/DataTestEnv.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/TrophyUtils.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBattle.h"
#include "engine/Engine.h"
#include "engine/Trace.h"
#include "engine/data/ResourceStore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiComponents.h"

namespace sungirl_test {

// What enemies ask of the battle, answered the way the director does for the girl; the
// rest is not needed on this stage.
class StageBattle : public EnemyBattle {
  public:
    // Null until makeGirl sets it; the overrides below check it, so enemies can run on a stage
    // without a girl.
    Girl* girl = nullptr;
    engine::Transform* home = nullptr;  // where a released girl goes back to

    Enemy* createEnemy(EventEnemy::EnemyId, engine::Vec3) override { return nullptr; }
    void dropMoney(int, engine::Vec3) override {}
    void dropMoon(int, engine::Vec3) override {}
    void moveCameraForDelete() override {}
    void moveCameraForShake() override {}
    void moveCameraForShakeSmall() override {}
    void playSound(Sound) override {}
    void addDamageToSun(float) override {}
    void effectThunder() override {}
    // Stores the flag as given, so a report of false ends the contact damage again.
    void setGirlContact(bool touched) override {
        if (girl) girl->damage = touched;
    }
    void carryGirl(Enemy& carrier) override {
        if (girl) girl->transform().setParent(&carrier.transform(), true);
    }
    // Undoes carryGirl: she goes back under home, contact damage stops, this carrier is taken off
    // her, and then her state moves to the cancelled bind. The home pointer has to be set by then,
    // which SetUp sees to.
    void releaseGirl(Enemy& carrier) override {
        if (!girl) return;
        girl->transform().setParent(home, true);
        girl->damage = false;
        girl->deleteBindEnemyIf(&carrier);
        girl->setGirlStateBindCancel();
    }
    void forceDamageGirl(int damage) override {
        if (girl) girl->forceDamageGirl(damage);
    }
};

// The battle stage without its director: the real engine with tweens, contacts and the
// null renderer, the game data over a temporary save store, the shipped sun, light and
// girl templates, and a fixed 1/60 s frame.
class SunGirlFixture : public ::testing::Test {
  protected:
    static constexpr float DT = 1.0f / 60.0f;

    // The order of these members matters, because C++ destroys them in reverse. The engine comes
    // before the physics system and the trace that are built on it, and the traced list before the
    // trace whose callback writes into it.
    testing_support::DataTestEnv data;
    engine::Engine engine;
    engine::tween::TweenManager tweens;
    engine::PhysicsSystem physics{engine};
    engine::NullRenderer renderer;
    engine::ResourceStore resources{BRELLITH_SOURCE_RESOURCES};
    engine::TextureCache textures{renderer,
                                  engine::TextureCache::folder(BRELLITH_SOURCE_RESOURCES)};
    engine::RenderSystem renderSystem{renderer, textures};
    std::vector<nlohmann::json> traced;
    // Each line is parsed as it arrives, so one that is not valid JSON throws at the moment it is
    // written rather than in a later check.
    engine::Trace trace{
        engine, [this](const std::string& l) { traced.push_back(nlohmann::json::parse(l)); }};
    StageBattle battle;
    engine::GameObject* director = nullptr;

    void SetUp() override {
        auto& services = engine.services();
        // The services are given plain pointers to members of this fixture, which stays the owner.
        // They are in place before the first object is created, so components can find them from
        // the start.
        services.set<engine::tween::TweenManager>(&tweens);
        services.set<engine::Trace>(&trace);
        services.set<EnemyBattle>(&battle);
        services.set<GameState>(&data.state());
        engine::tween::installTweens(engine, tweens);
        physics.install();
        engine.setDesignSize(GameScreen::designSize());
        renderSystem.setSortingLayers(GameScreen::sortingLayers());
        renderSystem.install(engine);
        // The template source and the component types below must be known before the first
        // instantiate call, since the sun and the girl are built from templates.
        engine.templates().setSource([this](const std::string& p) { return resources.json(p); });
        engine::registerRenderComponents(engine.components());
        engine::registerUiComponents(engine.components());
        engine.components().add<engine::Collider>("Collider");
        registerSunAndGirl(engine.components());

        // The list is rebuilt with one entry for each of the five lights. The normal light comes
        // first and is made the current one, so a test that selects nothing starts with it.
        data.gameManager().lightInfoList.clear();
        for (const std::string& id :
             {GameDefine::LIGHT_NORMAL, GameDefine::LIGHT_CROSS, GameDefine::LIGHT_3WAY,
              GameDefine::LIGHT_SIGNAL, GameDefine::LIGHT_FLARE}) {
            data.gameManager().lightInfoList.push_back(
                std::make_shared<LightInfo>(data.gameManager().createLightInfo(id)));
        }
        data.gameManager().currentLightInfo = data.gameManager().lightInfoList.front();
        // Starts the play result whose counters the light switches raise and the tests read back.
        data.trophyUtils().startGamePlayResult("Chapter01", TrophyUtils::MODE_NORMAL);

        engine.createObject("Camera")->addComponent<engine::Camera>();
        director = engine.createObject("MainController");
        battle.home = &director->transform();
    }

    void TearDown() override {
        // Ends the running tweens while the objects they move still exist.
        tweens.killAll();
        // The objects go after these, and some say goodbye on their way out.
        engine.services().set<engine::Trace>(nullptr);
        engine.services().set<EnemyBattle>(nullptr);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(DT);
    }
    // Frames for this many seconds (rounded to the nearest frame).
    void run(float seconds) { frames(static_cast<int>(std::lround(seconds / DT))); }
    // Runs frames until the condition holds; the seconds it took, or -1 past the limit.
    float runUntil(const std::function<bool()>& done, float limit = 30.0f) {
        // The condition is checked after a frame, so the smallest result is one DT even when it
        // held beforehand. A wait of 1.7 s comes back from the 102nd frame. The -1 lies far from
        // the durations tests expect, so a timeout fails their comparison.
        for (int i = 1; i <= static_cast<int>(limit / DT); ++i) {
            engine.frame(DT);
            if (done()) return static_cast<float>(i) * DT;
        }
        return -1;
    }

    void fightOn(bool on = true) { data.gameManager().battleFlg = on; }

    // Gives null when the template yields no object or the object has no Sun. The sun stands at
    // its home position with no light yet; changeLace brings the first one.
    Sun* makeSun() {
        engine::GameObject* obj = engine.instantiate("Prefab/Battle/Sun", GameDefine::SUN_POSITION);
        return obj ? obj->getComponent<Sun>() : nullptr;
    }
    // The sun with its light already switched on and turning.
    Sun* makeLitSun(const std::string& lightId = GameDefine::LIGHT_NORMAL) {
        Sun* sun = makeSun();
        // The light is chosen before changeLace, so the switch that follows brings up this one.
        selectLight(lightId);
        sun->changeLace();
        runUntil([sun] { return sun->isRotate(); });
        return sun;
    }
    // The current light and the list share the same LightInfo object, not a copy. An id that is
    // not in the list leaves the current light as it was.
    void selectLight(const std::string& id) {
        for (auto& info : data.gameManager().lightInfoList) {
            if (info->id == id) data.gameManager().currentLightInfo = info;
        }
    }

    // The girl where the director keeps her: under it, on her stage spot, which enemies
    // then aim at.
    Girl* makeGirl() {
        engine::GameObject* obj =
            engine.instantiate("Prefab/Battle/Girl", {0, -2.5f, 0}, &director->transform());
        Girl* girl = obj ? obj->getComponent<Girl>() : nullptr;
        // From here on the StageBattle answers act on this girl; a second call moves them to the
        // new one.
        battle.girl = girl;
        if (girl) data.gameSettings().GIRL_POSITION = obj->transform().position();
        return girl;
    }

    // A bare enemy: the shared enemy behaviour on a round "Enemy" collider.
    Enemy* makeEnemy(engine::Vec3 at, float dangerMax = 5.0f, float radius = 0.3f) {
        // Callers that need another life total set maxHp right after this returns, before a frame
        // has run.
        engine::GameObject* obj = engine.createObject("EnemyTest");
        obj->setTag(GameDefine::TAG_ENEMY);
        obj->transform().setPosition(at);
        obj->addComponent<engine::Collider>(engine::ColliderShape::circle(radius));
        auto* enemy = obj->addComponent<Enemy>();
        enemy->dangerMax = dangerMax;
        return enemy;
    }

    // A destroyed object can still be in the engine's list, so it has to be left out by its flag.
    int countLive(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.objects()) {
            if (o->name() == name && !o->isDestroyed()) ++n;
        }
        return n;
    }
    // The pointers are plain and hold only as long as the bullets do. A test that looks at a
    // bullet again after more frames should keep a Ref to its object.
    std::vector<LightBullet*> bullets() const {
        std::vector<LightBullet*> out;
        for (const auto& o : engine.objects()) {
            if (o->isDestroyed()) continue;
            if (auto* b = o->getComponent<LightBullet>()) out.push_back(b);
        }
        return out;
    }
    // Gives copies in the order they were traced. Each line needs an "ev" key, because reading a
    // const JSON object does not add a missing one.
    std::vector<nlohmann::json> tracedAs(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& l : traced) {
            if (l["ev"] == ev) out.push_back(l);
        }
        return out;
    }
};

}  // namespace sungirl_test
