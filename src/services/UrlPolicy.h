#pragma once

#include <string>

namespace services {

// Which addresses the client may talk to: HTTPS anywhere (certificates verified), plain HTTP
// only to this machine (127.0.0.0/8, localhost, [::1]), nothing else.
class UrlPolicy {
  public:
    // Empty when the address may be used; otherwise why not, as a plain sentence.
    static std::string refusal(const std::string& url);

    static bool isLoopbackHost(const std::string& host);
};

}  // namespace services
