/*
 * Judges an address by the scheme and host that libcurl's URL parser finds in it. The scheme
 * decides first, and the host counts only for plain http.
 */
#include "services/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace services {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    // A part that can't be read comes back empty, which matches no scheme and no loopback host, so
    // it leads to a refusal.
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || text == nullptr) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

std::string lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

bool UrlPolicy::isLoopbackHost(const std::string& rawHost) {
    std::string host = lower(rawHost);
    if (host == "localhost" || host == "[::1]") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) != 1) return false;
    return (ntohl(v4.s_addr) >> 24) == 127;
}

std::string UrlPolicy::refusal(const std::string& text) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // With no flags set, curl guesses no scheme: "host/parse" is refused here.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return "not a valid address: " + text;
    }
    std::string scheme = lower(part(url.get(), CURLUPART_SCHEME));
    if (scheme == "https") return {};
    if (scheme != "http") return "only http and https addresses are used: " + text;
    if (isLoopbackHost(part(url.get(), CURLUPART_HOST))) return {};
    return "plain http is allowed only to this machine; use https: " + text;
}

}  // namespace services
