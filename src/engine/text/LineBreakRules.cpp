/*
 * Decides from two neighbouring characters whether a line may be split between them. Each test is
 * a lookup in a fixed set or a list of ranges, with no state, so callers may ask about pairs in
 * any order.
 */
#include "engine/text/LineBreakRules.h"

#include <string_view>

namespace engine {

namespace {

constexpr std::u32string_view CLOSING =
    U")]}>,.!?:;%\u2019\u201D\u2026\u2025\u30FB\u3001\u3002\u3009\u300B\u300D\u300F\u3011"
    U"\u3015\u3017\u3019\u301F\u309D\u309E\u30FC\u30FD\u30FE\u3005\u301C\uFF09\uFF3D\uFF5D"
    U"\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF05\uFF63\uFF64\uFF61"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
    U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6";

constexpr std::u32string_view OPENING =
    U"([{<\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08\uFF3B"
    U"\uFF5B\uFF62";

bool inRange(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

}  // namespace

// The no-break space U+00A0 is not listed, so it neither offers a break nor gets swallowed at one.
bool LineBreakRules::isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

bool LineBreakRules::isCjk(char32_t c) {
    return inRange(c, 0x2E80, 0x2FDF)        // radicals
           || inRange(c, 0x3001, 0x303F)     // CJK punctuation (not the ideographic space)
           || inRange(c, 0x3040, 0x30FF)     // kana
           || inRange(c, 0x3100, 0x31FF)     // bopomofo, kana extensions
           || inRange(c, 0x3400, 0x4DBF)     // Han extension A
           || inRange(c, 0x4E00, 0x9FFF)     // Han
           || inRange(c, 0xF900, 0xFAFF)     // compatibility ideographs
           || inRange(c, 0xFF01, 0xFF60)     // full-width forms
           || inRange(c, 0xFF61, 0xFF9F)     // half-width kana
           || inRange(c, 0x20000, 0x3FFFF);  // Han extensions B and on
}

bool LineBreakRules::isClosing(char32_t c) {
    return CLOSING.find(c) != std::u32string_view::npos;
}

bool LineBreakRules::isOpening(char32_t c) {
    return OPENING.find(c) != std::u32string_view::npos;
}

// The prohibitions come first because they outrank the rest: a full-width closing bracket is also
// CJK and would otherwise be allowed to start a line. Refusing a break before a space puts the
// only opportunity after a whole run of them: "a  b" can split just before the b.
bool LineBreakRules::canBreakBetween(char32_t prev, char32_t cur) {
    if (isSpace(cur) || isClosing(cur) || isOpening(prev)) return false;
    if (isSpace(prev)) return true;
    return isCjk(prev) || isCjk(cur);
}

}  // namespace engine
