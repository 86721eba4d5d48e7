#pragma once

#include <string_view>

namespace engine {

// What the game may hand to the browser: http and https addresses only, so content can
// never open files, mail or other schemes on the device.
class WebAddress {
  public:
    static bool isAllowed(std::string_view url);
};

}  // namespace engine
