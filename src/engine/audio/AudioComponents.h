#pragma once

namespace engine {

class ComponentRegistry;

// AudioSource under its class name.
void registerAudioComponents(ComponentRegistry& registry);

}  // namespace engine
