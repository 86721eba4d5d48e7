/*
 * Turns the first preferred locale into a language code. Input is lowercased and split at the
 * first dash or underscore; only Chinese looks further, at the script and then the region.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

namespace engine {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::string SystemLanguage::fromLocale(std::string_view language, std::string_view country) {
    std::string lang = lower(language);
    size_t cut = lang.find_first_of("-_");
    std::string base = lang.substr(0, cut);
    // Without a separator, cut + 1 would wrap to 0 and repeat the whole language as the rest.
    std::string rest = cut == std::string::npos ? "" : lang.substr(cut + 1);
    if (base.empty()) return "en";
    if (base != "zh") return base;
    // A named script beats the country: "zh-Hans" with "HK" stays "zh-Hans", while "zh_TW" with no
    // country takes "tw" from the rest and gives "zh-Hant".
    if (rest.find("hant") != std::string::npos) return "zh-Hant";
    if (rest.find("hans") != std::string::npos) return "zh-Hans";
    // A region may also ride on the language ("zh-TW").
    std::string region = lower(country.empty() ? std::string_view(rest) : country);
    if (region == "tw" || region == "hk" || region == "mo") return "zh-Hant";
    return "zh-Hans";
}

std::string SystemLanguage::code() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string out = "en";
    if (locales && locales[0].language) {
        out = fromLocale(locales[0].language, locales[0].country ? locales[0].country : "");
    }
    SDL_free(locales);
    return out;
}

}  // namespace engine
