#pragma once

namespace engine {
class ComponentRegistry;
}

// Every enemy class by its template name, the life bar, and the link through which enemies reach
// the battle director.
void registerEnemies(engine::ComponentRegistry& registry);
