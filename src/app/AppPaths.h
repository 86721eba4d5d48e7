#pragma once

#include <filesystem>
#include <optional>
#include <string>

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
};
