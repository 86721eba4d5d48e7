/*
 * Decodes UTF-8 and walks the code points once, keeping a stack of open colours. A valid mark
 * pushes or pops and emits nothing; every other character is emitted with the innermost open
 * colour. A mark that is never closed colours the text to its end.
 */
#include "engine/text/TextMarkup.h"

#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr std::u32string_view OPEN = U"<color=#";
constexpr std::u32string_view CLOSE = U"</color>";

int hexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

}  // namespace

// out is written only after every digit has passed, so a failed parse leaves it unchanged.
bool TextMarkup::parseHex(std::u32string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 1 and stays there for the six-digit form. A pair such as "80" gives 128 /
    // 255, about 0.5.
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

std::vector<StyledChar> TextMarkup::parse(std::string_view utf8, bool marks) {
    std::u32string s = utf8::decode(utf8);
    std::u32string_view v = s;
    std::vector<StyledChar> out;
    out.reserve(s.size());
    std::vector<Color> open;
    for (size_t i = 0; i < v.size(); ++i) {
        // A '<' that starts no valid mark falls through and is emitted like any other character.
        if (marks && v[i] == '<') {
            std::u32string_view rest = v.substr(i);
            if (rest.starts_with(OPEN)) {
                size_t end = rest.find('>');
                Color c;
                if (end != std::u32string_view::npos &&
                    parseHex(rest.substr(OPEN.size(), end - OPEN.size()), c)) {
                    open.push_back(c);
                    // end is the offset of '>' from i, so i lands on it and the loop's ++i steps
                    // past.
                    i += end;
                    continue;
                }
            } else if (rest.starts_with(CLOSE) && !open.empty()) {
                open.pop_back();
                i += CLOSE.size() - 1;
                continue;
            }
        }
        StyledChar sc{v[i], Color::white(), !open.empty()};
        if (sc.marked) sc.color = open.back();
        out.push_back(sc);
    }
    return out;
}

// Malformed bytes come back as U+FFFD, because the text is decoded and encoded again.
std::string TextMarkup::plain(std::string_view utf8) {
    std::u32string s;
    for (const StyledChar& c : parse(utf8)) s.push_back(c.ch);
    return utf8::encode(s);
}

}  // namespace engine
