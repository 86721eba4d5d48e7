#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace services {

// The answer to one backend call, delivered on the main thread.
// On success `data` holds what the call answers (see ParseClient); on failure `error` says why
// in plain words and `code` carries the backend's error code when it sent one (0 otherwise).
struct ParseResult {
    bool ok = false;
    long httpStatus = 0;
    int code = 0;
    std::string error;
    nlohmann::json data;

    static ParseResult failure(std::string why, int code = 0) {
        ParseResult r;
        r.error = std::move(why);
        r.code = code;
        return r;
    }
};

}  // namespace services
