/*
 * Turns the folder choices of a run into a checked pair of paths, and a client file into optional
 * backend settings. resolve() settles the resources first and turns to the data folder only once
 * they are found, so a mistyped resources path leaves no new data folder behind. The folder
 * helpers explain a failure through the problem string, which resolve() prints as its one line;
 * cloudSettings() prints its own.
 */
#include "app/AppPaths.h"

#include <cstdio>

#include "engine/device/DataFolder.h"
#include "engine/device/ResourceLocator.h"

namespace {
// Shared by the resource search and the default data folder, so a change here affects both
// lookups.
constexpr const char* APP_NAME = "brellith";
// Every resources folder has scene layouts; a folder without them is someone's typo.
constexpr const char* RESOURCES_MARK = "Scenes";
}  // namespace

std::optional<std::filesystem::path> AppPaths::findResources(const std::string& chosen,
                                                             std::string& problem) {
    // With an error code passed in, is_directory returns false instead of throwing, so a path that
    // cannot be examined is reported as missing.
    std::error_code ignored;
    if (!chosen.empty()) {
        std::filesystem::path dir(chosen);
        if (!std::filesystem::is_directory(dir, ignored)) {
            problem = "resources folder " + chosen + " does not exist";
        } else if (!std::filesystem::is_directory(dir / RESOURCES_MARK, ignored)) {
            problem = "no game resources in " + chosen + " (it has no " + RESOURCES_MARK + "/)";
        } else {
            return dir;
        }
        // A chosen folder that fails ends the search: falling back to the usual places would hide
        // the mistake.
        return std::nullopt;
    }
    auto found = engine::ResourceLocator::locate(engine::ResourceLocator::processPlaces(APP_NAME));
    if (!found) problem = "cannot find the game's resources folder (use --resources DIR)";
    return found;
}

std::optional<std::filesystem::path> AppPaths::useDataDir(const std::string& chosen,
                                                          std::string& problem) {
    std::error_code error;
    std::filesystem::path dir(chosen);
    if (std::filesystem::exists(dir, error) && !std::filesystem::is_directory(dir, error)) {
        problem = "--data-dir " + chosen + " is not a folder";
        return std::nullopt;
    }
    std::filesystem::create_directories(dir, error);
    // Judged by the folder itself, since create_directories also returns false when it already
    // exists.
    if (!std::filesystem::is_directory(dir, error)) {
        problem = "--data-dir " + chosen + " cannot be created (" + error.message() + ")";
        return std::nullopt;
    }
    return dir;
}

std::optional<AppPaths> AppPaths::resolve(const std::string&, const std::string& resources,
                                          const std::string& dataDir) {
    std::string problem;
    auto res = findResources(resources, problem);
    std::optional<std::filesystem::path> data;
    if (res && !dataDir.empty()) {
        data = useDataDir(dataDir, problem);
    } else if (res) {
        auto folder = engine::DataFolder::open(APP_NAME, std::nullopt);
        if (folder) data = folder->root();
        if (!data) problem = "cannot open a data folder (use --data-dir DIR)";
    }
    if (!res || !data) {
        std::fprintf(stderr, "brellith: %s\n", problem.c_str());
        return std::nullopt;
    }
    return AppPaths{*res, *data};
}

std::optional<services::ParseSettings> AppPaths::cloudSettings(const std::string& file) {
    if (file.empty()) return std::nullopt;
    auto settings = services::ParseSettings::fromFile(file);
    if (!settings)
        std::fprintf(stderr, "brellith: %s is no client file; playing offline\n", file.c_str());
    return settings;
}
