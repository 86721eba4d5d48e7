/*
 * Accepts an address only if it has a web scheme in either case, something other than a slash
 * after it, and no spaces or control characters anywhere.
 */
#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

bool WebAddress::isAllowed(std::string_view url) {
    std::string head(url.substr(0, 8));
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    size_t hostAt = head.rfind("https://", 0) == 0 ? 8 : head.rfind("http://", 0) == 0 ? 7 : 0;
    if (hostAt == 0 || url.size() <= hostAt) return false;
    if (url[hostAt] == '/') return false;  // no host
    return std::none_of(url.begin(), url.end(), [](unsigned char c) {
        return c <= 0x20 || c == 0x7f;  // spaces and control characters
    });
}

}  // namespace engine
