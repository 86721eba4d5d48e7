#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Font;

// Which characters of a text a font would draw as blank space (the content linter asks).
class TextCoverage {
  public:
    // Distinct missing code points in order of first appearance; control characters and
    // the inline colour marks are not counted.
    static std::vector<char32_t> missing(const Font& font, std::string_view utf8);
};

inline std::vector<char32_t> coverage(const Font& font, std::string_view utf8) {
    return TextCoverage::missing(font, utf8);
}

}  // namespace engine
