#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace services {

// The answer to one cloud call, delivered on the main thread: on success `data` holds what the
// call answers (an object, an array of objects or a function's result); on failure `error`
// says why in plain words, and `code` is the backend's error code when it sent one (else 0).
struct CloudResult {
    bool ok = false;
    int code = 0;
    std::string error;
    nlohmann::json data;

    static CloudResult failure(std::string why) {
        CloudResult r;
        r.error = std::move(why);
        return r;
    }
};

}  // namespace services
