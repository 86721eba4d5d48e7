/*
 * Turns a raw HTTP response into a ParseResult in two stages. read() settles transport, status and
 * body shape, in that order; field() and require() then check what one particular call expects,
 * and pass an earlier failure through unchanged, so the first cause is the one reported.
 */
#include "services/ParseAnswer.h"

#include <cstdint>
#include <utility>

namespace services {

namespace {

// A code too big for an int would wrap into another code (4294967505 into 209, the expired
// session), so only a whole number in range counts.
int codeOf(const nlohmann::json& value) {
    // Unsigned comes first because is_number_integer() is also true for unsigned values, and
    // reading 18446744073709551615 as a signed 64-bit number would give -1, which fits an int.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        return std::in_range<int>(u) ? static_cast<int>(u) : 0;
    }
    if (value.is_number_integer()) {
        auto i = value.get<std::int64_t>();
        return std::in_range<int>(i) ? static_cast<int>(i) : 0;
    }
    return 0;
}

// The HTTP status is the fallback text: a 502 with an HTML page gives "HTTP 502" and code 0, while
// a 400 with {"code": 101, "error": "not found"} gives 101 and "not found".
ParseResult errorAnswer(long status, const nlohmann::json& body) {
    ParseResult r = ParseResult::failure("HTTP " + std::to_string(status));
    r.httpStatus = status;
    if (!body.is_object()) return r;
    auto code = body.find("code");
    if (code != body.end()) r.code = codeOf(*code);
    auto error = body.find("error");
    if (error != body.end() && error->is_string() && !error->get<std::string>().empty()) {
        r.error = error->get<std::string>();
    }
    return r;
}

}  // namespace

ParseResult ParseAnswer::read(const HttpResponse& response) {
    if (response.transportFailed()) return ParseResult::failure(response.error);
    nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    if (response.status < 200 || response.status >= 300) {
        return errorAnswer(response.status, body.is_discarded() ? nlohmann::json() : body);
    }
    if (body.is_discarded() || !body.is_object()) {
        ParseResult r = ParseResult::failure("the answer is not a JSON object");
        r.httpStatus = response.status;
        return r;
    }
    ParseResult r;
    r.ok = true;
    r.httpStatus = response.status;
    r.data = std::move(body);
    return r;
}

ParseResult ParseAnswer::field(ParseResult result, const std::string& key,
                               std::optional<nlohmann::json::value_t> kind) {
    if (!result.ok) return result;
    auto it = result.data.find(key);
    if (it == result.data.end() || (kind && it->type() != *kind)) {
        ParseResult r = ParseResult::failure("unexpected answer: no " + key);
        r.httpStatus = result.httpStatus;
        return r;
    }
    nlohmann::json value = std::move(*it);
    result.data = std::move(value);
    return result;
}

ParseResult ParseAnswer::require(ParseResult result, const std::string& key,
                                 nlohmann::json::value_t kind) {
    // field() gets a copy, so the whole answer is still here to return when the check passes.
    ParseResult checked = field(result, key, kind);
    return checked.ok ? result : checked;
}

}  // namespace services
