#pragma once

#include <string_view>
#include <vector>

#include "engine/text/StyledChar.h"

namespace engine {

// The inline marks texts may carry: <color=#rrggbb>...</color> and <color=#rrggbbaa>,
// nested or not. Anything else in angle brackets, a malformed colour, or a closing mark
// with nothing open, is shown as written, so a typo in a text stays visible.
class TextMarkup {
  public:
    static std::vector<StyledChar> parse(std::string_view utf8, bool marks = true);
    // The same text without its marks.
    static std::string plain(std::string_view utf8);

  private:
    static bool parseHex(std::u32string_view hex, Color& out);
};

}  // namespace engine
