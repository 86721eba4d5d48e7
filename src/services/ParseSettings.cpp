/*
 * Reads the server settings from JSON text, or from a file holding it. Three texts are required,
 * and without them the result is empty; the numeric limits are optional and otherwise keep the
 * values ParseSettings starts with. Bad input is logged and does not throw.
 */
#include "services/ParseSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/device/Log.h"

namespace services {

namespace {

// An empty text counts as missing, and out changes only on success.
bool readText(const nlohmann::json& json, const char* key, std::string& out) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) return false;
    out = it->get<std::string>();
    return true;
}

// A missing, non-integer, zero or negative value leaves out as it was: 5000 is taken, while 0, -1,
// 2.5 and "5000" are ignored.
template <typename T>
void readPositive(const nlohmann::json& json, const char* key, T& out) {
    auto it = json.find(key);
    if (it != json.end() && it->is_number_integer() && it->get<long long>() > 0) {
        out = static_cast<T>(it->get<long long>());
    }
}

}  // namespace

// Slashes at the end of serverURL are cut off, because the request paths begin with one and
// joining them would double it.
std::optional<ParseSettings> ParseSettings::fromText(const std::string& text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::line("parse settings: not a JSON object");
        return std::nullopt;
    }
    ParseSettings s;
    if (!readText(json, "serverURL", s.serverUrl) ||
        !readText(json, "applicationId", s.applicationId) ||
        !readText(json, "clientKey", s.clientKey)) {
        engine::Log::line("parse settings: serverURL, applicationId and clientKey are needed");
        return std::nullopt;
    }
    while (!s.serverUrl.empty() && s.serverUrl.back() == '/') s.serverUrl.pop_back();
    readPositive(json, "connectTimeoutMs", s.connectTimeoutMs);
    readPositive(json, "totalTimeoutMs", s.totalTimeoutMs);
    readPositive(json, "maxInFlight", s.maxInFlight);
    readPositive(json, "maxBodyBytes", s.maxBodyBytes);
    return s;
}

std::optional<ParseSettings> ParseSettings::fromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::line("parse settings: cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return fromText(text.str());
}

}  // namespace services
