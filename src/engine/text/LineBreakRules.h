#pragma once

namespace engine {

// Where a line may break. Latin and Hangul break at spaces (Korean spaces its words);
// Han, kana and full-width forms break between any two characters; closing punctuation
// (。、」！ and small kana, the prolonged sound mark) never starts a line and opening
// brackets never end one.
class LineBreakRules {
  public:
    static bool isSpace(char32_t c);
    // Characters that may break on either side with no space: Han, kana, CJK punctuation.
    static bool isCjk(char32_t c);
    static bool isClosing(char32_t c);
    static bool isOpening(char32_t c);
    // True when a line may end after prev and the next begin with cur.
    static bool canBreakBetween(char32_t prev, char32_t cur);
};

}  // namespace engine
