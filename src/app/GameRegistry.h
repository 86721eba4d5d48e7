#pragma once

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

// Every component class by the name templates and scenes use for it.
void registerGameComponents(engine::ComponentRegistry& registry);
// Every scene by name; most are layouts under "Scenes/<Name>".
void registerGameScenes(engine::Engine& engine);
