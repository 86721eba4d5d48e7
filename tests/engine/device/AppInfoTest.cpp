/*
 * Checks that the reported version equals the build's macro and the platform Linux.
 */
#include "engine/device/AppInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceAppInfo, NamesTheBuildAndPlatform) {
    EXPECT_EQ(engine::AppInfo::version(), BRELLITH_VERSION);
    EXPECT_EQ(engine::AppInfo::platform(), "Linux");
}

}  // namespace
