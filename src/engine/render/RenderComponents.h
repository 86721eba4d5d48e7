#pragma once

namespace engine {

class ComponentRegistry;

// Camera, SpriteRenderer, MeshRenderer and ParticleSystem under their class names.
void registerRenderComponents(ComponentRegistry& registry);

}  // namespace engine
