#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonError.h"
#include "engine/data/JsonPath.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"

// Plain records read from and written to JSON. A record names each field once:
//
//   struct ChapterInfo {
//       std::string chapterId;
//       int no = 0;
//       template <class V> void visit(V& v) { v("chapterId", chapterId); v("no", no); }
//   };
//   ChapterInfo info = engine::readJson<ChapterInfo>(text);   // throws engine::JsonError
//   std::string text = engine::writeJson(info);
//
// Reading either returns a complete record or throws; see JsonReader for the field rules.

namespace engine {

// Parses a document; a syntax error throws JsonError with the position of the problem.
nlohmann::json parseJson(std::string_view text);

// Reads the record's fields from a parsed object into an existing record, keeping the values
// of absent keys. On a throw the record may be partly updated: discard it.
template <JsonRecordType T>
void readJsonFields(const nlohmann::json& node, T& record) {
    JsonPath root;
    if (!node.is_object())
        JsonReader::fail(root, std::string("expected object, got ") + node.type_name());
    JsonReader::readRecord(node, record, root);
}

template <JsonRecordType T>
T fromJson(const nlohmann::json& node) {
    T record{};
    readJsonFields(node, record);
    return record;
}

template <JsonRecordType T>
T readJson(std::string_view text) {
    return fromJson<T>(parseJson(text));
}

// A root array of values (records, numbers, strings, ...).
template <class T>
std::vector<T> fromJsonArray(const nlohmann::json& node) {
    if (node.is_null()) JsonReader::fail(JsonPath(), "expected array, got null");
    std::vector<T> items;
    JsonReader::read(node, items, JsonPath());
    return items;
}

template <class T>
std::vector<T> readJsonArray(std::string_view text) {
    return fromJsonArray<T>(parseJson(text));
}

template <class T>
nlohmann::ordered_json toJson(const T& value) {
    return JsonWriter::toJson(value);
}

// indent < 0 writes one line; otherwise pretty-printed with that many spaces.
template <class T>
std::string writeJson(const T& value, int indent = -1) {
    return toJson(value).dump(indent);
}

}  // namespace engine
