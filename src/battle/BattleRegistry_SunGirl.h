#pragma once

namespace engine {
class ComponentRegistry;
}

// The sun, its lights and bullets, and the girl, under their template names.
void registerSunAndGirl(engine::ComponentRegistry& registry);
