#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Finds the resources folder. In order: the folder named on the command line; resources/
// beside the executable; ../share/<app>/resources from the executable (installed layout);
// the source tree's resources/ (running straight from a build folder).
class ResourceLocator {
  public:
    struct Places {
        std::optional<std::filesystem::path> chosen;  // --resources DIR
        std::filesystem::path executableDir;
        std::string appName;
        std::filesystem::path sourceTree;
    };

    // Places for this process: the running executable's folder and the build's source tree.
    static Places processPlaces(std::string appName,
                                std::optional<std::filesystem::path> chosen = {});

    // nullopt and a log line when none of them is a folder; a chosen folder that is missing
    // is reported as such rather than quietly replaced by another.
    static std::optional<std::filesystem::path> locate(const Places& places);
};

}  // namespace engine
