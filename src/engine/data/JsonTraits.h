#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Stands in for the reader and the writer when checking that a type is a record.
struct JsonVisitProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
};

// A record lists each field once, with the key used both for reading and for writing:
//   template <class V> void visit(V& v) { v("chapterId", chapterId); v("no", no); }
template <class T>
concept JsonRecordType = std::is_class_v<T> && requires(T& record, JsonVisitProbe& probe) {
    record.visit(probe);
};

template <class T>
inline constexpr bool IS_JSON_VECTOR = false;
template <class T, class A>
inline constexpr bool IS_JSON_VECTOR<std::vector<T, A>> = true;

template <class T>
inline constexpr bool IS_JSON_STRING_MAP = false;
template <class T, class C, class A>
inline constexpr bool IS_JSON_STRING_MAP<std::map<std::string, T, C, A>> = true;

template <class T>
inline constexpr bool IS_JSON_INTEGER = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
inline constexpr bool ALWAYS_FALSE = false;

}  // namespace engine
