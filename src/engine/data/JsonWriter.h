#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/data/JsonTraits.h"

namespace engine {

// Writes the fields a record visits into one JSON object, in visit order, under the same keys
// the reader uses. Enums are written as their integer value.
class JsonWriter {
  public:
    explicit JsonWriter(nlohmann::ordered_json& object) : object_(object) {}

    template <class T>
    void operator()(std::string_view key, const T& field) {
        object_[std::string(key)] = toJson(field);
    }

    template <class T>
    static nlohmann::ordered_json toJson(const T& value) {
        if constexpr (std::is_same_v<T, bool> || IS_JSON_INTEGER<T> ||
                      std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return shortest(value);
        } else if constexpr (IS_JSON_VECTOR<T>) {
            nlohmann::ordered_json items = nlohmann::ordered_json::array();
            for (const typename T::value_type& item : value) items.push_back(toJson(item));
            return items;
        } else if constexpr (IS_JSON_STRING_MAP<T>) {
            nlohmann::ordered_json items = nlohmann::ordered_json::object();
            for (const auto& [key, item] : value) items[key] = toJson(item);
            return items;
        } else if constexpr (JsonRecordType<T>) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            JsonWriter fields(object);
            // visit() is written once for reading and writing, so it is not const; the
            // writer only reads the fields it is handed.
            const_cast<T&>(value).visit(fields);
            return object;
        } else {
            static_assert(ALWAYS_FALSE<T>, "field type not supported by JsonWriter");
        }
    }

  private:
    // A float written as the shortest decimal that reads back to it: 0.1f becomes 0.1, not
    // 0.10000000149011612.
    static double shortest(float value);
    static double shortest(double value) { return value; }

    nlohmann::ordered_json& object_;
};

}  // namespace engine
