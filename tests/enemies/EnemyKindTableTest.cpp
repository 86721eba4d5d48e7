/*
 * Checks the table that ties an enemy id to a template path, a component type name and a function
 * that makes the component. The plain tests only look rows up through find() and forId(); the
 * fixture test builds each template in a world and compares the resulting class with what the row
 * makes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "EnemyWorld.h"
#include "enemies/EnemyKinds.h"
#include "enemies/EnemyMoon.h"
#include "enemies/EnemyWitch.h"

using namespace enemytest;
using Id = EventEnemy::EnemyId;

namespace {

class EnemyKindTableTest : public EnemyWorld {};

}  // namespace

TEST(EnemyKindTable, EachIdHasOneRowAndNoneHasNone) {
    std::set<int> ids;
    for (const EnemyKind& k : EnemyKinds::all()) {
        EXPECT_TRUE(ids.insert(static_cast<int>(k.id)).second) << static_cast<int>(k.id);
        // Comparing addresses shows that find() returns the row inside the table, not an equal
        // one; a repeated id would fail here or at the insert above.
        EXPECT_EQ(EnemyKinds::find(k.id), &k);
    }
    EXPECT_EQ(ids.size(), 21u);
    EXPECT_EQ(EnemyKinds::find(Id::None), nullptr);
}

// Unlike find(), which returns null for None, forId() returns a reference and falls back to the
// bat's row when an id has no row.
TEST(EnemyKindTable, TheDirectorsChoiceForAnId) {
    struct Case {
        int id;
        std::string templatePath, componentType;
    } cases[] = {
        {0, "Prefab/Enemy/EnemyBat", "EnemyBat"},     // None
        {9, "Prefab/Enemy/EnemyBat", "EnemyBat"},     // no such id
        {4002, "Prefab/Enemy/EnemyBat", "EnemyBat"},  // the wolf has no template of its own
        {6004, "Prefab/Enemy/EnemySoulRed", "EnemySoul"},
        {4001, "Prefab/Enemy/EnemyDog", "EnemyDog"},
        {7000, "Prefab/Enemy/EnemyMoon", "EnemyMoon"},
    };
    for (const Case& c : cases) {
        const EnemyKind& k = EnemyKinds::forId(static_cast<Id>(c.id));
        EXPECT_EQ(k.templatePath, c.templatePath) << c.id;
        EXPECT_EQ(k.componentType, c.componentType) << c.id;
    }
}

TEST(EnemyKindTable, OneTypeNameMakesOneClass) {
    for (const EnemyKind& a : EnemyKinds::all()) {
        for (const EnemyKind& b : EnemyKinds::all()) {
            // One side is turned into a std::string so that the text is compared; two C strings
            // would be compared by address.
            if (std::string(a.componentType) != b.componentType) continue;
            EXPECT_EQ(a.make, b.make) << a.componentType;
        }
    }
}

TEST_F(EnemyKindTableTest, EveryTemplateBuildsTheClassItsRowNames) {
    for (const EnemyKind& k : EnemyKinds::all()) {
        SCOPED_TRACE(k.templatePath);
        EXPECT_TRUE(e.components().has(k.componentType));
        engine::GameObject* o =
            e.instantiate(k.templatePath, {0, 0, 0}, &battle.layer->transform());
        ASSERT_NE(o, nullptr);
        Enemy* en = o->getComponent<Enemy>();
        ASSERT_NE(en, nullptr);
        auto expected = k.make();
        // typeid of a dereferenced polymorphic object gives its real class, so a template that
        // built a different subclass of Enemy would fail even though getComponent<Enemy>() found
        // it.
        EXPECT_EQ(typeid(*en), typeid(*expected));
    }
    // The Moon has its own fight now; the witch has her own class under the content's type name.
    EXPECT_NE(dynamic_cast<EnemyMoon*>(EnemyKinds::forId(Id::Moon).make().get()), nullptr);
    const EnemyKind& witch = EnemyKinds::forId(Id::Majo);
    EXPECT_STREQ(witch.componentType, "EnemyMajo");
    EXPECT_NE(dynamic_cast<EnemyWitch*>(witch.make().get()), nullptr);
}
