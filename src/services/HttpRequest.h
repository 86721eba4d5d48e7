#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace services {

// One HTTP exchange as the worker sends it.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::size_t maxBodyBytes = 1024 * 1024;
};

}  // namespace services
