#include "engine/data/JsonRecord.h"

namespace engine {

namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; a log line does not
// need that.
std::string plainMessage(const char* what) {
    std::string_view text(what);
    if (!text.empty() && text.front() == '[') {
        auto end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

}  // namespace

nlohmann::json parseJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError("", plainMessage(error.what()));
    }
}

}  // namespace engine
