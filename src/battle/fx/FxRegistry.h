#pragma once

namespace engine {
class ComponentRegistry;
}

// The battle's visual-only components (glows, flashes, trails, pops) under their template names.
void registerFx(engine::ComponentRegistry& registry);
