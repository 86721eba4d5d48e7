/*
 * Lets the component registry create an AudioSource from its type name.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void registerAudioComponents(ComponentRegistry& registry) {
    registry.add<AudioSource>("AudioSource");
}

}  // namespace engine
