/*
 * Holds one constant table that ties an enemy id to its template path, its registered type name
 * and a function that makes the component. Lookups by id scan that table, and registerComponents
 * walks the same rows, so a new row serves both building and registration. Callers get pointers,
 * references or a span into the table and own nothing.
 */
#include "enemies/EnemyKinds.h"

#include <array>

#include "enemies/EnemyAkuma.h"
#include "enemies/EnemyAutomata.h"
#include "enemies/EnemyBat.h"
#include "enemies/EnemyBatfat.h"
#include "enemies/EnemyButler.h"
#include "enemies/EnemyCabocha.h"
#include "enemies/EnemyDog.h"
#include "enemies/EnemyFather.h"
#include "enemies/EnemyGear.h"
#include "enemies/EnemyHasami.h"
#include "enemies/EnemyKnight.h"
#include "enemies/EnemyLifeBar.h"
#include "enemies/EnemyMeteor.h"
#include "enemies/EnemyMoon.h"
#include "enemies/EnemyMouse.h"
#include "enemies/EnemySnake.h"
#include "enemies/EnemySoul.h"
#include "enemies/EnemyStar.h"
#include "enemies/EnemyWitch.h"
#include "enemies/EnemyWolfBoss.h"
#include "enemies/EnemyZombie.h"
#include "engine/ComponentRegistry.h"

namespace {

using Id = EventEnemy::EnemyId;

// Gives a row a plain function pointer of type EnemyKind::Make. T needs a default constructor and
// must derive from Component, since the result is converted to the base pointer.
template <class T>
std::shared_ptr<engine::Component> make() {
    return std::make_shared<T>();
}

// The wolf (Walf) has no template of its own and comes as a bat (the wolf boss's class is spelt
// correctly, its template and type keep the content's spelling); the red soul is a soul whose
// template says it attacks.
const std::array KINDS{
    EnemyKind{Id::Akuma, "Prefab/Enemy/EnemyAkuma", "EnemyAkuma", &make<EnemyAkuma>},
    EnemyKind{Id::Bat, "Prefab/Enemy/EnemyBat", "EnemyBat", &make<EnemyBat>},
    EnemyKind{Id::Butler, "Prefab/Enemy/EnemyButler", "EnemyButler", &make<EnemyButler>},
    EnemyKind{Id::Batfat, "Prefab/Enemy/EnemyBatfat", "EnemyBatfat", &make<EnemyBatfat>},
    EnemyKind{Id::Mouse, "Prefab/Enemy/EnemyMouse", "EnemyMouse", &make<EnemyMouse>},
    EnemyKind{Id::Father, "Prefab/Enemy/EnemyFather", "EnemyFather", &make<EnemyFather>},
    EnemyKind{Id::WolfBoss, "Prefab/Enemy/EnemyWalfBoss", "EnemyWalfBoss", &make<EnemyWolfBoss>},
    EnemyKind{Id::Dog, "Prefab/Enemy/EnemyDog", "EnemyDog", &make<EnemyDog>},
    EnemyKind{Id::Wolf, "Prefab/Enemy/EnemyBat", "EnemyBat", &make<EnemyBat>},
    EnemyKind{Id::Snake, "Prefab/Enemy/EnemySnake", "EnemySnake", &make<EnemySnake>},
    EnemyKind{Id::Automata, "Prefab/Enemy/EnemyAutomata", "EnemyAutomata", &make<EnemyAutomata>},
    EnemyKind{Id::Knight, "Prefab/Enemy/EnemyKnight", "EnemyKnight", &make<EnemyKnight>},
    EnemyKind{Id::Gear, "Prefab/Enemy/EnemyGear", "EnemyGear", &make<EnemyGear>},
    EnemyKind{Id::Majo, "Prefab/Enemy/EnemyMajo", "EnemyMajo", &make<EnemyWitch>},
    EnemyKind{Id::Hasami, "Prefab/Enemy/EnemyHasami", "EnemyHasami", &make<EnemyHasami>},
    EnemyKind{Id::Zombie, "Prefab/Enemy/EnemyZombie", "EnemyZombie", &make<EnemyZombie>},
    EnemyKind{Id::Soul, "Prefab/Enemy/EnemySoul", "EnemySoul", &make<EnemySoul>},
    EnemyKind{Id::SoulRed, "Prefab/Enemy/EnemySoulRed", "EnemySoul", &make<EnemySoul>},
    EnemyKind{Id::Moon, "Prefab/Enemy/EnemyMoon", "EnemyMoon", &make<EnemyMoon>},
    EnemyKind{Id::Star, "Prefab/Enemy/EnemyStar", "EnemyStar", &make<EnemyStar>},
    EnemyKind{Id::Meteor, "Prefab/Enemy/EnemyMeteo", "EnemyMeteo", &make<EnemyMeteor>},
};

}  // namespace

// The span views static storage, so it stays valid while the program runs.
std::span<const EnemyKind> EnemyKinds::all() {
    return KINDS;
}

// A linear scan that returns the first match, so a second row with the same id would be out of
// reach.
const EnemyKind* EnemyKinds::find(EventEnemy::EnemyId id) {
    for (const EnemyKind& k : KINDS) {
        if (k.id == id) return &k;
    }
    return nullptr;
}

const EnemyKind& EnemyKinds::forId(EventEnemy::EnemyId id) {
    const EnemyKind* k = find(id);
    // The fallback is dereferenced without a check, so the Bat row must stay in the table.
    return k ? *k : *find(Id::Bat);
}

void EnemyKinds::registerComponents(engine::ComponentRegistry& registry) {
    // Bat and Wolf share the name EnemyBat, and Soul and SoulRed share EnemySoul, so these names
    // are added twice. Rows with the same type name must also have the same make function, or the
    // name would stand for two classes.
    for (const EnemyKind& k : KINDS) registry.add(k.componentType, k.make);
    // These two have no row in the table, so the loop does not reach them.
    registry.add<EnemyCabocha>("EnemyCabocha");
    registry.add<EnemyLifeBar>("EnemyLifeBar");
}
