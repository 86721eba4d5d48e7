/*
 * Checks and converts the single values that the reader's templates pass down, and turns a
 * mismatch into a JsonError. The type is tested before the field is assigned, so a refused value
 * leaves it as it was.
 */
#include "engine/data/JsonReader.h"

namespace engine {

namespace {

std::string got(const nlohmann::json& node) {
    return std::string(", got ") + node.type_name();
}

}  // namespace

void JsonReader::fail(const JsonPath& path, std::string problem) {
    throw JsonError(path.toString(), std::move(problem));
}

void JsonReader::expect(const nlohmann::json& node, nlohmann::json::value_t type,
                        const char* expected, const JsonPath& path) {
    if (node.type() != type) fail(path, std::string("expected ") + expected + got(node));
}

void JsonReader::readBool(const nlohmann::json& node, bool& out, const JsonPath& path) {
    expect(node, nlohmann::json::value_t::boolean, "boolean", path);
    out = node.get<bool>();
}

void JsonReader::readString(const nlohmann::json& node, std::string& out, const JsonPath& path) {
    if (node.is_null()) return;
    expect(node, nlohmann::json::value_t::string, "string", path);
    out = node.get_ref<const std::string&>();
}

double JsonReader::floatingOf(const nlohmann::json& node, const JsonPath& path, double limit) {
    if (!node.is_number()) fail(path, "expected number" + got(node));
    double value = node.get<double>();
    // Written as a negation so that NaN fails too. The limit is the field type's maximum: 1e39 is
    // refused for a float but fits a double.
    if (!(std::fabs(value) <= limit)) fail(path, "number out of range: " + node.dump());
    return value;
}

bool JsonReader::integerOf(const nlohmann::json& node, const JsonPath& path, std::int64_t& asSigned,
                           std::uint64_t& asUnsigned) {
    // Must come first, because is_number_integer is also true for unsigned numbers. The return
    // value tells the caller which of the two outputs was set.
    if (node.is_number_unsigned()) {
        asUnsigned = node.get<std::uint64_t>();
        return true;
    }
    if (node.is_number_integer()) {
        asSigned = node.get<std::int64_t>();
        return false;
    }
    if (!node.is_number()) fail(path, "expected number" + got(node));
    // Some exporters write every number as a float: 3.0 is fine, 3.5 is not an integer.
    double value = node.get<double>();
    if (std::trunc(value) != value) fail(path, "expected integer, got " + node.dump());
    constexpr double TWO_TO_63 = 9223372036854775808.0;
    // 2^63 is exact as a double but one past the int64 maximum, hence >=, while -2^63 still fits.
    // Infinity passes the trunc test and is stopped here, before the cast.
    if (value < -TWO_TO_63 || value >= TWO_TO_63) {
        fail(path, "integer out of range: " + node.dump());
    }
    asSigned = static_cast<std::int64_t>(value);
    return false;
}

}  // namespace engine
