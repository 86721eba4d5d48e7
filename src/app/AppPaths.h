#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Where this run finds its content and keeps its saves; a clear message when it cannot.
struct AppPaths {
    std::filesystem::path resources;
    std::filesystem::path dataDir;

    static std::optional<AppPaths> resolve(const std::string& argv0, const std::string& resources,
                                           const std::string& dataDir);
};
