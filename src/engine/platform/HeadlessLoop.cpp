/*
 * Wires null and headless services into an engine and runs it for a given number of fixed-length
 * frames. The constructor registers them and the destructor unregisters them, so the engine must
 * outlive the loop.
 */
#include "engine/platform/HeadlessLoop.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/data/ResourceStore.h"

namespace engine {

HeadlessLoop::HeadlessLoop(Engine& engine, Options options)
    : engine_(engine),
      options_(std::move(options)),
      platform_(options_.dataFolder, options_.language, &renderer_) {
    ResourceStore* store = engine_.services().find<ResourceStore>();
    textures_ = std::make_unique<TextureCache>(
        renderer_, store ? TextureCache::store(*store) : TextureCache::folder(options_.resources));
    audio_ = std::make_unique<NullAudio>(
        store ? AudioSystem::store(*store) : AudioSystem::folder(options_.resources),
        [&engine] { return engine.time().unscaledTime(); });
    renderSystem_ = std::make_unique<RenderSystem>(renderer_, *textures_);
    renderSystem_->install(engine_);
    input_.install(engine_);
    engine_.services().set<AudioSystem>(audio_.get());
    engine_.services().set<PlatformServices>(&platform_);
}

HeadlessLoop::~HeadlessLoop() {
    // Unset here, while the members still exist, so the engine keeps no pointers to them.
    Services& s = engine_.services();
    s.set<Renderer>(nullptr);
    s.set<TextureCache>(nullptr);
    s.set<RenderSystem>(nullptr);
    s.set<Input>(nullptr);
    s.set<AudioSystem>(nullptr);
    s.set<PlatformServices>(nullptr);
    engine_.hooks().render = nullptr;
    engine_.hooks().input = nullptr;
}

void HeadlessLoop::run(int frames) {
    for (int i = 0; i < frames; ++i) engine_.frame(options_.dt);
}

void HeadlessLoop::runSeconds(float seconds) {
    // Rounds rather than truncates: a quotient of 5.9999 from float division still gives 6 frames.
    run(static_cast<int>(std::lround(seconds / options_.dt)));
}

}  // namespace engine
