#include "app/AppPaths.h"

#include <cstdio>

#include "engine/device/DataFolder.h"
#include "engine/device/ResourceLocator.h"

namespace {
constexpr const char* APP_NAME = "brellith";

std::optional<std::filesystem::path> chosen(const std::string& s) {
    if (s.empty()) return std::nullopt;
    return std::filesystem::path(s);
}
}  // namespace

std::optional<AppPaths> AppPaths::resolve(const std::string&, const std::string& resources,
                                          const std::string& dataDir) {
    auto places = engine::ResourceLocator::processPlaces(APP_NAME, chosen(resources));
    auto res = engine::ResourceLocator::locate(places);
    if (!res) {
        std::fprintf(stderr, "brellith: cannot find the game's resources folder%s\n",
                     resources.empty() ? " (use --resources DIR)" : "");
        return std::nullopt;
    }
    auto data = engine::DataFolder::open(APP_NAME, chosen(dataDir));
    if (!data) {
        std::fprintf(stderr, "brellith: cannot open a data folder (use --data-dir DIR)\n");
        return std::nullopt;
    }
    return AppPaths{*res, data->root()};
}
