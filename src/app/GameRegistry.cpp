#include "app/GameRegistry.h"

#include "app/demo/DemoMover.h"
#include "app/gallery/GalleryScene.h"
#include "app/demo/DemoReporter.h"
#include "engine/Engine.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

void registerGameComponents(engine::ComponentRegistry& registry) {
    engine::registerRenderComponents(registry);
    engine::registerUiComponents(registry);
    engine::registerAudioComponents(registry);
    registry.add<engine::Collider>("Collider");
    registry.add<DemoMover>("DemoMover");
    registry.add<DemoReporter>("DemoReporter");
}

namespace {
// Scenes whose layout is all they need: the controller is a component of the layout.
const char* const LAYOUT_SCENES[] = {"MainScene", "Demo"};
}  // namespace

void registerGameScenes(engine::Engine& engine) {
    for (const char* name : LAYOUT_SCENES) {
        std::string path = std::string("Scenes/") + name;
        engine.scenes().add(name,
                            [path](engine::Engine& e) { return e.templates().buildScene(path); });
    }
    engine.scenes().add("Gallery", &GalleryScene::build);
}
