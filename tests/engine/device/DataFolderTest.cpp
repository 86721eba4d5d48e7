/*
 * Checks how the data folder is chosen and created: an explicit folder first, then XDG_DATA_HOME,
 * then .local/share under HOME. Each test works in a temporary folder and redirects the
 * environment with EnvOverride, whose destructor restores it. Failures are checked through the
 * captured log as well as the empty result.
 */
#include "engine/device/DataFolder.h"

#include <stdlib.h>

#include <fstream>

#include <gtest/gtest.h>

#include "engine/data/TempFolder.h"
#include "engine/device/LogCapture.h"

namespace {

// Sets (or with nullptr unsets) an environment variable for one test and puts it back.
class EnvOverride {
  public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change because setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvOverride() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    // An empty optional means the variable was unset, which differs from being set to an empty
    // string.
    std::optional<std::string> old_;
};

TEST(DeviceDataFolder, UsesXdgDataHome) {
    testing_support::TempFolder home;
    EnvOverride xdg("XDG_DATA_HOME", (home / "xdg").c_str());
    auto folder = engine::DataFolder::open("brellith");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->root(), home / "xdg" / "brellith");
    EXPECT_TRUE(std::filesystem::is_directory(folder->root()));
    EXPECT_EQ(folder->file("prefs.db"), home / "xdg" / "brellith" / "prefs.db");
}

TEST(DeviceDataFolder, FallsBackToLocalShareInHome) {
    testing_support::TempFolder home;
    EnvOverride xdg("XDG_DATA_HOME", nullptr);
    EnvOverride homeVar("HOME", home.path().c_str());
    auto folder = engine::DataFolder::open("brellith");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->root(), home / ".local" / "share" / "brellith");
    EXPECT_TRUE(std::filesystem::is_directory(folder->root()));
}

TEST(DeviceDataFolder, AChosenFolderWinsAndIsCreated) {
    testing_support::TempFolder home;
    EnvOverride xdg("XDG_DATA_HOME", (home / "xdg").c_str());
    auto folder = engine::DataFolder::open("brellith", home / "my" / "saves");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->root(), home / "my" / "saves");
    EXPECT_TRUE(std::filesystem::is_directory(folder->root()));
    // The chosen folder must win before the XDG path is touched, so nothing may be created there.
    EXPECT_FALSE(std::filesystem::exists(home / "xdg"));
}

TEST(DeviceDataFolder, AFolderThatCannotBeMadeIsReported) {
    testing_support::TempFolder home;
    testing_support::LogCapture log;
    { std::ofstream(home / "file") << "x"; }
    // A regular file stands where a parent folder is needed, so creating the subfolder fails.
    EXPECT_FALSE(engine::DataFolder::open("brellith", home / "file" / "saves"));
    EXPECT_EQ(log.count("cannot be created"), 1);

    EnvOverride xdg("XDG_DATA_HOME", nullptr);
    EnvOverride homeVar("HOME", nullptr);
    EXPECT_FALSE(engine::DataFolder::open("brellith"));
    EXPECT_EQ(log.count("no data folder"), 1);
}

}  // namespace
