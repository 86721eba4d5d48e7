#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device's language as a code the game maps to its own numbers: "ja", "en", "ko",
// "zh-Hans", "zh-Hant", or the bare language code for anything else ("fr").
class SystemLanguage {
  public:
    // The first of the user's preferred locales (SDL_GetPreferredLocales); "en" when the
    // platform names none.
    static std::string code();
    // One locale as SDL reports it: language ("zh", "zh-Hant", "zh_Hans") and country
    // ("TW", may be empty). Chinese goes by script when named, else by country: Taiwan,
    // Hong Kong and Macau write traditional characters, everywhere else simplified.
    static std::string fromLocale(std::string_view language, std::string_view country);
};

}  // namespace engine
