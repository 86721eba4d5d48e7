/*
 * Checks the enemy and item templates as data: the kinds the game names have a file, and the
 * objects built from them carry the components, sprites and particle textures expected of them.
 * The enemy list is read from the resource folder at run time, so a newly added JSON template is
 * tested without a change here. Art is looked up as .png in the same store that supplies the
 * templates.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EnemyWorld.h"
#include "enemies/EnemyKinds.h"
#include "enemies/EnemyLifeBar.h"
#include "engine/render/SpriteRenderer.h"

using namespace enemytest;

namespace {

class EnemyTemplatesTest : public EnemyWorld {};

std::vector<std::string> enemyTemplates() {
    std::vector<std::string> out;
    for (auto& f : std::filesystem::directory_iterator(std::string(BRELLITH_SOURCE_RESOURCES) +
                                                       "/Prefab/Enemy")) {
        if (f.path().extension() == ".json") out.push_back(f.path().stem().string());
    }
    // Directory order is unspecified; sorting keeps the order of checks the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST_F(EnemyTemplatesTest, EveryDirectorTemplateExists) {
    auto names = enemyTemplates();
    // Named by hand, so it is required whether or not EnemyKinds::all() returns it.
    std::vector<std::string> wanted{"EnemyCabocha"};
    for (const EnemyKind& k : EnemyKinds::all()) {
        // The names to compare with are bare file stems, so the folder part of the path is
        // dropped.
        wanted.push_back(std::filesystem::path(k.templatePath).filename().string());
    }
    for (const std::string& n : wanted) {
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    }
}

TEST_F(EnemyTemplatesTest, EachBuildsACompleteEnemy) {
    for (const std::string& name : enemyTemplates()) {
        Enemy* en = make(name, {0, 0, 0});
        // The ASSERTs guard the dereferences that follow. They also end the whole test, so after
        // such a failure the templates later in the order go unchecked.
        ASSERT_NE(en, nullptr) << name;
        engine::GameObject* root = en->gameObject();
        EXPECT_EQ(root->tag(), GameDefine::TAG_ENEMY) << name;
        EXPECT_EQ(en->kindName(), name);
        EXPECT_NE(root->getComponent<engine::Collider>(), nullptr) << name;
        ASSERT_NE(en->sprites, nullptr) << name;
        auto* sprite = en->sprites->getComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->sortingLayer(), "Enemy") << name;
        EXPECT_TRUE(store.find(sprite->sprite(), std::array{".png"}).has_value()) << name;
        ASSERT_NE(en->hpSlider, nullptr) << name;
        EXPECT_NE(en->hpSlider->fill, nullptr) << name;
        ASSERT_NE(en->damageParticle, nullptr) << name;
        EXPECT_TRUE(store.find(en->damageParticle->texturePath, std::array{".png"}).has_value())
            << name;
        EXPECT_GT(en->maxHp, 0) << name;
        EXPECT_NE(en->dropMoonPer, 1) << name << ": 1 would never drop (r starts at 1)";
    }
}

TEST_F(EnemyTemplatesTest, DropTemplatesAreJustASprite) {
    for (auto [path, art] : {std::pair{"Prefab/Item/Money", "Textures/Item/orb_coin"},
                             std::pair{"Prefab/Item/Moon", "Textures/Item/moon_drop"}}) {
        engine::GameObject* o = e.instantiate(path, {1, 2, 0});
        ASSERT_NE(o, nullptr) << path;
        auto* sprite = o->getComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_EQ(sprite->sprite(), art);
        EXPECT_TRUE(store.find(art, std::array{".png"}).has_value()) << art;
    }
}
