// A backend answer, whatever arrives on the wire: its status and body are read as the client
// reads every answer, then narrowed as each call narrows it. Nothing may crash or throw.
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "services/ParseAnswer.h"

using Kind = nlohmann::json::value_t;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    if (size < 2) return 0;
    services::HttpResponse response;
    response.status = 100 + (data[0] << 8 | data[1]) % 500;
    response.body = std::string(fuzz::text(data + 2, size - 2));
    services::ParseResult read = services::ParseAnswer::read(response);
    services::ParseAnswer::require(read, "sessionToken", Kind::string);
    services::ParseAnswer::require(read, "objectId", Kind::string);
    services::ParseAnswer::field(read, "results", Kind::array);
    services::ParseAnswer::field(read, "result", std::nullopt);
    return 0;
}
