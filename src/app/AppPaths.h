#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/ParseSettings.h"

// Where this run finds its content and keeps its saves; a clear message when it cannot.
struct AppPaths {
    std::filesystem::path resources;
    std::filesystem::path dataDir;

    // Both, or nullopt after one line on stderr.
    static std::optional<AppPaths> resolve(const std::string& argv0, const std::string& resources,
                                           const std::string& dataDir);
    // The content folder (the one chosen, else the usual places); problem says why not.
    static std::optional<std::filesystem::path> findResources(const std::string& chosen,
                                                              std::string& problem);
    // A chosen data folder, created if missing; problem says why it cannot be used.
    static std::optional<std::filesystem::path> useDataDir(const std::string& chosen,
                                                           std::string& problem);
    // The cloud backend's settings from the client file given with --server; none (offline)
    // when no file is given or it cannot be read, which one line on stderr says.
    static std::optional<services::ParseSettings> cloudSettings(const std::string& file);
};
