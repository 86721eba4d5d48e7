#pragma once

namespace engine {
class ComponentRegistry;
}

// Every enemy behaviour by the class name its template uses, and the enemies' life bar. Worlds that
// bring their own battle (tests) call this; the game calls registerEnemies.
void registerEnemyKinds(engine::ComponentRegistry& registry);
