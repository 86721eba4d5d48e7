#pragma once

#include <filesystem>

namespace testing_support {

// Small sounds made with sox for these tests: Sound/tone_1500ms (ogg), Sound/long_12s
// (ogg, streams), Sound/blip_250ms (wav).
inline std::filesystem::path audioFixtures() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

}  // namespace testing_support
