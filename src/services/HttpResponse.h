#pragma once

#include <string>

namespace services {

// What came back. A transport failure (refused, timed out, too large) fills `error` and leaves
// `status` 0; otherwise `status` is the HTTP status and `body` the whole answer.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;

    bool transportFailed() const { return !error.empty(); }
};

}  // namespace services
