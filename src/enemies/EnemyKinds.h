#pragma once

#include <memory>
#include <span>

#include "data/EventEnemy.h"

namespace engine {
class Component;
class ComponentRegistry;
}  // namespace engine

// One enemy the timeline can name: its id, the template the director builds for it and the
// behaviour class that template names (by its registered type). A kind whose own fight is
// not built yet makes the stand-in, EnemyPlaceholder, under its own type name.
struct EnemyKind {
    using Make = std::shared_ptr<engine::Component> (*)();

    EventEnemy::EnemyId id;
    const char* templatePath;   // "Prefab/Enemy/EnemyBat"
    const char* componentType;  // "EnemyBat"
    Make make;
};

// The one table of enemy kinds: the director's createEnemy, the component registry, the
// content linter (brellith --list-enemies) and the tests all read it.
class EnemyKinds {
  public:
    static std::span<const EnemyKind> all();
    // The row of that id; null for None and ids no row names.
    static const EnemyKind* find(EventEnemy::EnemyId id);
    // What the director builds for an id: its row, or the bat's for None and unknown ids.
    static const EnemyKind& forId(EventEnemy::EnemyId id);
    // Every behaviour class of the table by its type name, plus the template-only ones (the
    // pumpkin, the life bar).
    static void registerComponents(engine::ComponentRegistry& registry);
};
