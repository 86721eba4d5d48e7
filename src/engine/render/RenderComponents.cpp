/*
 * Ties the four render component classes to the strings they are registered under; the string is
 * independent of the class name, so renaming one does not change the other.
 */
#include "engine/render/RenderComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
