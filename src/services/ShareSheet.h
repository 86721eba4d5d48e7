#pragma once

#include <string>

namespace services {

// The device's share sheet: a text, a link and a picture file (each may be empty).
class ShareSheet {
  public:
    virtual ~ShareSheet() = default;

    virtual void share(const std::string& text, const std::string& link,
                       const std::string& imagePath) = 0;
};

}  // namespace services
