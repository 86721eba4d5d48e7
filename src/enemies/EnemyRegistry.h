#pragma once

namespace engine {
class ComponentRegistry;
}

// Every enemy class by its template name and the life bar.
void registerEnemies(engine::ComponentRegistry& registry);
