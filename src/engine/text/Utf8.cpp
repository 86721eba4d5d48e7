/*
 * Converts between UTF-8 and code points. Reading goes through decodeOne, which reports how many
 * bytes it took, so decoding, sanitizing, counting and offsets agree on where each character
 * starts, even in malformed text. Writing goes through the single-character encode.
 */
#include "engine/text/Utf8.h"

namespace engine::utf8 {

namespace {

// Length of the sequence led by b, 0 for a byte that cannot lead one.
int sequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    // 0xC0 and 0xC1 could only lead overlong forms, and leads above 0xF4 would exceed U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Decodes one code point at s[i]; sets used to the bytes taken (at least 1).
char32_t decodeOne(std::string_view s, size_t i, size_t& used) {
    auto lead = static_cast<unsigned char>(s[i]);
    int n = sequenceLength(lead);
    // Set before any check, so each failure consumes exactly one byte and the callers' loops
    // always move on.
    used = 1;
    if (n == 0 || i + static_cast<size_t>(n) > s.size()) return REPLACEMENT;
    if (n == 1) return lead;
    // The mask strips the length bits from the lead: for n = 3 it is 0x0F. The bytes E2 82 AC
    // build up as 0x2, 0x82, then 0x20AC.
    char32_t c = lead & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if (!isContinuation(b)) return REPLACEMENT;
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, indexed by sequence length. E0 80 AF would yield 0x2F, below the
    // 0x800 a three-byte sequence must reach.
    static constexpr char32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < MIN_FOR_LENGTH[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return REPLACEMENT;
    }
    used = static_cast<size_t>(n);
    return c;
}

}  // namespace

std::u32string decode(std::string_view s) {
    std::u32string out;
    // Each code point takes at least one byte, so this reservation is enough.
    out.reserve(s.size());
    size_t used = 0;
    for (size_t i = 0; i < s.size(); i += used) out.push_back(decodeOne(s, i, used));
    return out;
}

std::string sanitize(std::string_view s, bool* replaced) {
    std::string out;
    out.reserve(s.size());
    bool any = false;
    size_t used = 0;
    for (size_t i = 0; i < s.size(); i += used) {
        char32_t c = decodeOne(s, i, used);
        // A well-formed U+FFFD takes three bytes; a one-byte replacement is a bad sequence.
        if (c == REPLACEMENT && used == 1) {
            any = true;
            out += "\xEF\xBF\xBD";
        } else {
            // Good sequences are copied byte for byte, so well-formed text comes out identical.
            out.append(s.substr(i, used));
        }
    }
    if (replaced) *replaced = any;
    return out;
}

std::string encode(char32_t c) {
    std::string out;
    // Surrogates and values past U+10FFFF have no UTF-8 form and are written as U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = REPLACEMENT;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte carries the top bits and each following byte six more: U+00E9 becomes C3
        // A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string encode(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) out += encode(c);
    return out;
}

// Equals decode(s).size() without building the string; each malformed byte counts as one.
size_t length(std::string_view s) {
    size_t n = 0, used = 0;
    for (size_t i = 0; i < s.size(); i += used, ++n) decodeOne(s, i, used);
    return n;
}

size_t offsetOf(std::string_view s, size_t cp) {
    size_t i = 0, used = 0;
    for (size_t n = 0; n < cp && i < s.size(); ++n, i += used) decodeOne(s, i, used);
    return i;
}

}  // namespace engine::utf8
