/*
 * Checks the search order for the resources folder: a chosen path, resources beside the
 * executable, the installed share folder, then the source tree. Each case builds its own folder
 * tree and passes the places in, so the result does not depend on where the test runs. An empty
 * result must come with one log line. The last test checks the places worked out for the running
 * process.
 */
#include "engine/device/ResourceLocator.h"

#include <gtest/gtest.h>

#include "engine/data/TempFolder.h"
#include "engine/device/LogCapture.h"

namespace {

namespace fs = std::filesystem;

TEST(DeviceResourceLocator, PicksTheFirstPlaceThatExists) {
    // Which of the four places exist, and which one is chosen.
    struct Case {
        bool chosen, beside, installed, source;
        const char* expected;
    };
    const Case cases[] = {
        {true, true, true, true, "chosen"},
        {false, true, true, true, "bin/resources"},
        {false, false, true, true, "share/app/resources"},
        {false, false, false, true, "source"},
        {false, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder root;
        testing_support::LogCapture log;
        // The bin folder exists in every case because it plays the executable's folder; its
        // presence alone must not count as a find.
        fs::create_directories(root / "bin");
        if (c.chosen) fs::create_directories(root / "chosen");
        if (c.beside) fs::create_directories(root / "bin" / "resources");
        if (c.installed) fs::create_directories(root / "share" / "app" / "resources");
        if (c.source) fs::create_directories(root / "source");

        engine::ResourceLocator::Places places{
            c.chosen ? std::optional(root / "chosen") : std::nullopt, root / "bin", "app",
            root / "source"};
        auto found = engine::ResourceLocator::locate(places);
        if (c.expected == nullptr) {
            EXPECT_FALSE(found);
            EXPECT_EQ(log.count("no resources folder"), 1);
        } else {
            ASSERT_TRUE(found) << c.expected;
            // Paths compare element by element, so the installed folder must come back as
            // share/app/resources under the root, without a leftover bin/.. in it.
            EXPECT_EQ(*found, root / c.expected);
        }
    }
}

TEST(DeviceResourceLocator, AMissingChosenFolderIsReportedNotReplaced) {
    testing_support::TempFolder root;
    testing_support::LogCapture log;
    // A usable folder is present beside the executable, so the empty result shows that a wrong
    // choice stops the search.
    fs::create_directories(root / "bin" / "resources");
    engine::ResourceLocator::Places places{root / "typo", root / "bin", "app", {}};
    EXPECT_FALSE(engine::ResourceLocator::locate(places));
    EXPECT_EQ(log.count("typo does not exist"), 1);
}

TEST(DeviceResourceLocator, ProcessPlacesPointAtThisBuild) {
    auto places = engine::ResourceLocator::processPlaces("brellith");
    // The /proc link is resolved to the real binary before its folder is taken.
    EXPECT_EQ(places.executableDir, fs::canonical("/proc/self/exe").parent_path());
    EXPECT_EQ(places.sourceTree, fs::path(BRELLITH_SOURCE_RESOURCES));
    EXPECT_FALSE(places.chosen);
}

}  // namespace
