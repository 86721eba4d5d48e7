// Templates and scene layouts: the input is one JSON document, instantiated as a template and
// built as a scene layout in the headless game (every component and service it has), run for
// a frame, then torn down. Templates it names by path come from the shipped resources.
#include <filesystem>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "app/GameRuntime.h"
#include "engine/Engine.h"
#include "engine/data/JsonError.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/ResourceStore.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/text/Utf8.h"

namespace {

struct World {
    std::filesystem::path data;
    std::unique_ptr<GameRuntime> runtime;
    std::map<std::string, nlohmann::json> files;

    World() {
        data = std::filesystem::temp_directory_path() / "brellith-fuzz-template";
        std::filesystem::create_directories(data);
        auto cfg = GameRuntime::replayable(BRELLITH_SOURCE_RESOURCES, data, 1);
        cfg.platform = std::make_unique<engine::HeadlessPlatform>(data, "en");
        runtime = std::make_unique<GameRuntime>(std::move(cfg));
        engine::ResourceStore* store = &runtime->resources();
        runtime->engine().templates().setSource(
            [this, store](const std::string& path) -> const nlohmann::json* {
                auto it = files.find(path);
                return it != files.end() ? &it->second : store->json(path);
            });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    static World world;
    nlohmann::json doc;
    try {
        doc = engine::parseJson(engine::utf8::sanitize(fuzz::text(data, size)));
    } catch (const engine::JsonError&) {
        return 0;
    }
    engine::Engine& e = world.runtime->engine();
    world.files["Fuzz/Template"] = doc;
    world.files["Scenes/Fuzz"] = doc;
    e.instantiate("Fuzz/Template", {0, 0, 0});
    e.templates().buildScene("Scenes/Fuzz");
    e.frame(1.0f / 60.0f);
    e.clear();
    return 0;
}
