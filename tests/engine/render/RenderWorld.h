#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/TestScreen.h"
#include "engine/data/TempFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestPictures.h"
#include "engine/render/TextureCache.h"

namespace testing_support {

// An engine drawing into a NullRenderer, with pictures made on the spot under a temp
// resources folder, and a size-5 camera at the origin.
struct RenderWorld {
    TempFolder folder;
    engine::Engine engine;
    engine::NullRenderer renderer;
    engine::TextureCache textures{renderer, engine::TextureCache::folder(folder.path())};
    engine::RenderSystem system{renderer, textures};
    engine::Camera* camera = nullptr;

    RenderWorld() {
        engine.setDesignSize(TEST_DESIGN);
        system.setSortingLayers(testSortingLayers());
        system.install(engine);
        camera = engine.createObject("Main Camera")->addComponent<engine::Camera>();
    }

    // A picture at resources/<path>.png.
    void picture(const std::string& path, int w, int h) {
        writePng(folder / (path + ".png"), w, h, 0xffffffff);
    }

    engine::SpriteRenderer* sprite(const std::string& name, const std::string& path,
                                   const std::string& layer = "Default", int order = 0) {
        auto* s = engine.createObject(name)->addComponent<engine::SpriteRenderer>();
        s->setSprite(path);
        s->setSortingLayer(layer);
        s->setSortingOrder(order);
        return s;
    }

    void frame() { engine.frame(1.0f / 60.0f); }
};

}  // namespace testing_support
