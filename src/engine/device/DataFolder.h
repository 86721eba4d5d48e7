#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The player's own folder: the save store and the log file live here.
class DataFolder {
  public:
    // The folder named on the command line when given, else the platform's folder for the
    // app ($XDG_DATA_HOME/<app>, or ~/.local/share/<app>, on Linux). Created if missing;
    // nullopt and a log line when there is none to be had.
    static std::optional<DataFolder> open(const std::string& appName,
                                          const std::optional<std::filesystem::path>& chosen = {});

    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path file(std::string_view name) const { return root_ / name; }

  private:
    static std::optional<std::filesystem::path> platformFolder(const std::string& appName);

    std::filesystem::path root_;
};

}  // namespace engine
