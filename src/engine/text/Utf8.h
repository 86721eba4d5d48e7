#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

// Code points of a UTF-8 string; a malformed sequence becomes one U+FFFD and decoding
// resumes at the next byte, so text from any file still shows.
std::u32string decode(std::string_view s);
std::string encode(char32_t c);
std::string encode(std::u32string_view s);
size_t length(std::string_view s);
// The text with every malformed sequence replaced by U+FFFD (as decode reads it); replaced,
// when given, tells whether there was one.
std::string sanitize(std::string_view s, bool* replaced = nullptr);
// Byte offset of the code point at index cp (s.size() when past the end).
size_t offsetOf(std::string_view s, size_t cp);

}  // namespace engine::utf8
