#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "services/HttpResponse.h"
#include "services/ParseResult.h"

namespace services {

// Reads what the backend sent back, trusting nothing: a transport failure, an HTTP error, a
// body that is not a JSON object or lacks the expected field all become a failed result.
class ParseAnswer {
  public:
    // A 2xx answer whose body is a JSON object becomes a success with that object as data;
    // an error answer keeps the backend's "code" and "error" when they are of the right kind.
    static ParseResult read(const HttpResponse& response);

    // Narrows a success to one field of the answer, which must exist (with the given kind, when
    // one is given); otherwise the result fails with "unexpected answer".
    static ParseResult field(ParseResult result, const std::string& key,
                             std::optional<nlohmann::json::value_t> kind);

    // Like field(), but a success keeps the whole answer object as its data.
    static ParseResult require(ParseResult result, const std::string& key,
                               nlohmann::json::value_t kind);
};

}  // namespace services
