#include "services/ParsePath.h"

#include <curl/curl.h>

namespace services {

std::string ParsePath::escape(const std::string& text) {
    // The handle is not needed for escaping in the curl we build against.
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    if (escaped == nullptr) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

std::string ParsePath::classes(const std::string& className, const std::string& objectId) {
    std::string path = "/classes/" + escape(className);
    if (!objectId.empty()) path += "/" + escape(objectId);
    return path;
}

}  // namespace services
