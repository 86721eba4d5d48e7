#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/JsonError.h"
#include "engine/data/JsonPath.h"
#include "engine/data/JsonTraits.h"

namespace engine {

// Reads the fields a record visits out of one JSON object. A key that is absent keeps the
// field's default; keys the record does not visit are ignored. Throws JsonError naming the
// key path on the first value of the wrong type.
//
// Field types: bool, integers (range-checked; a float with an integral value is accepted),
// float/double, std::string, enums (as their integer value, named or not), records,
// std::vector and std::map<std::string, ...> of any of these. null keeps the default for a
// string, record, vector or map field; for a number or bool it is a type error.
class JsonReader {
  public:
    JsonReader(const nlohmann::json& object, const JsonPath& path) : object_(object), path_(path) {}

    template <class T>
    void operator()(std::string_view key, T& field) {
        auto it = object_.find(key);
        if (it == object_.end()) return;
        read(*it, field, JsonPath(path_, key));
    }

    template <class T>
    static void read(const nlohmann::json& node, T& out, const JsonPath& path) {
        if constexpr (std::is_same_v<T, bool>) {
            readBool(node, out, path);
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            readInteger(node, raw, path);
            out = static_cast<T>(raw);
        } else if constexpr (IS_JSON_INTEGER<T>) {
            readInteger(node, out, path);
        } else if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(floatingOf(node, path, std::numeric_limits<T>::max()));
        } else if constexpr (std::is_same_v<T, std::string>) {
            readString(node, out, path);
        } else if constexpr (IS_JSON_VECTOR<T>) {
            readVector(node, out, path);
        } else if constexpr (IS_JSON_STRING_MAP<T>) {
            readMap(node, out, path);
        } else if constexpr (JsonRecordType<T>) {
            readRecord(node, out, path);
        } else {
            static_assert(ALWAYS_FALSE<T>, "field type not supported by JsonReader");
        }
    }

    template <JsonRecordType T>
    static void readRecord(const nlohmann::json& node, T& out, const JsonPath& path) {
        if (node.is_null()) return;
        expect(node, nlohmann::json::value_t::object, "object", path);
        JsonReader fields(node, path);
        out.visit(fields);
    }

    [[noreturn]] static void fail(const JsonPath& path, std::string problem);

  private:
    static void expect(const nlohmann::json& node, nlohmann::json::value_t type,
                       const char* expected, const JsonPath& path);
    static void readBool(const nlohmann::json& node, bool& out, const JsonPath& path);
    static void readString(const nlohmann::json& node, std::string& out, const JsonPath& path);
    static double floatingOf(const nlohmann::json& node, const JsonPath& path, double limit);
    // The value of an integral JSON number as int64 or, above its range, uint64.
    static bool integerOf(const nlohmann::json& node, const JsonPath& path, std::int64_t& asSigned,
                          std::uint64_t& asUnsigned);

    template <class T>
    static void readInteger(const nlohmann::json& node, T& out, const JsonPath& path) {
        std::int64_t asSigned = 0;
        std::uint64_t asUnsigned = 0;
        bool isUnsigned = integerOf(node, path, asSigned, asUnsigned);
        bool fits = isUnsigned ? std::in_range<T>(asUnsigned) : std::in_range<T>(asSigned);
        if (!fits) fail(path, "integer out of range: " + node.dump());
        out = isUnsigned ? static_cast<T>(asUnsigned) : static_cast<T>(asSigned);
    }

    template <class V>
    static void readVector(const nlohmann::json& node, V& out, const JsonPath& path) {
        if (node.is_null()) return;
        expect(node, nlohmann::json::value_t::array, "array", path);
        V items;
        items.reserve(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            typename V::value_type item{};
            read(node[i], item, JsonPath(path, i));
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }

    template <class M>
    static void readMap(const nlohmann::json& node, M& out, const JsonPath& path) {
        if (node.is_null()) return;
        expect(node, nlohmann::json::value_t::object, "object", path);
        M items;
        for (const auto& [key, value] : node.items()) {
            typename M::mapped_type item{};
            read(value, item, JsonPath(path, key));
            items.emplace(key, std::move(item));
        }
        out = std::move(items);
    }

    const nlohmann::json& object_;
    const JsonPath& path_;
};

}  // namespace engine
