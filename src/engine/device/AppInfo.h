#pragma once

#include <string>

namespace engine {

// Facts about the running build and device.
class AppInfo {
  public:
    // The build's version ("0.1.0").
    static std::string version();
    // The platform's name as SDL gives it: "Linux", "Android", "iOS", "Windows", "Mac OS X".
    static std::string platform();
};

}  // namespace engine
