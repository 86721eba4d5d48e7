#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "engine/GameObject.h"
#include "engine/data/TempFolder.h"
#include "engine/device/LogCapture.h"
#include "engine/render/SpriteRenderer.h"

namespace fs = std::filesystem;

namespace {

// The content folder under test: the source tree's, or BRELLITH_CONTENT_ROOT when set.
fs::path contentRoot() {
    const char* root = std::getenv("BRELLITH_CONTENT_ROOT");
    return root && *root ? fs::path(root) : fs::path(BRELLITH_SOURCE_RESOURCES);
}

// "Prefab/Enemy/EnemyBat" for every layout file of a folder, in path order.
std::vector<std::string> layoutPaths(const fs::path& resources, const char* folder) {
    std::vector<std::string> out;
    if (!fs::is_directory(resources / folder)) return out;
    for (const auto& e : fs::recursive_directory_iterator(resources / folder)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        fs::path rel = e.path().lexically_relative(resources);
        out.push_back(rel.replace_extension().generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Pictures load on first draw; ask for them now so a missing one is logged here.
void loadPictures(engine::GameObject* obj) {
    for (const auto& c : obj->components()) {
        if (auto* s = dynamic_cast<engine::SpriteRenderer*>(c.get())) s->texture();
    }
    for (engine::Transform* child : obj->transform().children()) loadPictures(child->gameObject());
}

}  // namespace

// The game's whole runtime over the content, headless, with its save store in a temporary
// folder.
struct ContentRuntime {
    testing_support::TempFolder data;
    fs::path resources = contentRoot();
    std::unique_ptr<GameRuntime> game;

    ContentRuntime() {
        GameRuntime::Config config;
        config.resources = resources;
        config.dataDir = data / "data";
        game = std::make_unique<GameRuntime>(std::move(config));
    }
    engine::Engine& engine() { return game->engine(); }

    void clear() {
        for (engine::GameObject* root : engine().roots()) engine().destroy(root);
        engine().flushDestroyed();
    }
};

void addLines(std::string& report, const std::string& path, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        bool named = line.compare(0, path.size(), path) == 0;
        report += "\n  " + (named ? line : path + ": " + line);
    }
}

// Every template builds through the game's own registry without a single log line: no
// unknown component, no unresolved object reference, no missing picture.
TEST(ContentTemplates, EveryTemplateBuildsWithoutComplaint) {
    ContentRuntime rt;
    std::vector<std::string> paths = layoutPaths(rt.resources, "Prefab");
    ASSERT_FALSE(paths.empty()) << "no templates under " << rt.resources;
    std::string report;
    for (const std::string& path : paths) {
        testing_support::LogCapture log;
        engine::GameObject* obj = rt.engine().instantiate(path, {0, 0, 0});
        if (obj) loadPictures(obj);
        rt.clear();
        if (!obj) report += "\n  " + path + ": not built";
        addLines(report, path, log.lines());
    }
    EXPECT_TRUE(report.empty()) << "templates that complain:" << report;
}

// The same for every scene layout, built on its own.
TEST(ContentTemplates, EverySceneLayoutBuildsWithoutComplaint) {
    ContentRuntime rt;
    std::string report;
    for (const std::string& path : layoutPaths(rt.resources, "Scenes")) {
        testing_support::LogCapture log;
        bool built = rt.engine().templates().buildScene(path);
        if (built) {
            for (engine::GameObject* root : rt.engine().roots()) loadPictures(root);
        }
        rt.clear();
        if (!built) report += "\n  " + path + ": not built";
        addLines(report, path, log.lines());
    }
    EXPECT_TRUE(report.empty()) << "scene layouts that complain:" << report;
}
