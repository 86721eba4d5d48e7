/*
 * Checks that the fonts have a glyph for the characters in the game's language files, lists and
 * layouts. The collectors walk the content folders and append each text with its file, place and
 * font to one list. The test then opens the fonts, asks TextCoverage what is missing and gathers
 * the gaps into a single report, so one run shows them together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/LangFile.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextCoverage.h"
#include "engine/text/Utf8.h"

namespace fs = std::filesystem;

namespace {

// The content folder under test: the source tree's, or BRELLITH_CONTENT_ROOT when set.
fs::path contentRoot() {
    // A variable that is set but empty counts as not set. The null check has to come first, since
    // getenv() returns null for an unknown name.
    const char* root = std::getenv("BRELLITH_CONTENT_ROOT");
    return root && *root ? fs::path(root) : fs::path(BRELLITH_SOURCE_RESOURCES);
}

// Filled before main() runs, so changing the environment variable inside a test has no effect.
const fs::path RESOURCES = contentRoot();

// One text the game may show, with the font it is drawn in.
struct ShownText {
    std::string file, where, font, text;
};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Relative and with forward slashes, so reports read alike on each platform, for example
// "Lang/zh_cn.txt".
std::string resourcePath(const fs::path& p) {
    return p.lexically_relative(RESOURCES).generic_string();
}

// Chinese texts are drawn with the Chinese face, everything else with the default one.
const char* fontForLanguageFile(const fs::path& p) {
    // The file name without folder and extension decides, so "Lang/zh_cn.txt" and
    // "Trophy/zh_tw.json" both get the Chinese face.
    std::string stem = p.stem().string();
    bool chinese = stem == "zh_cn" || stem == "zh_tw";
    return chinese ? engine::FontLibrary::CHINESE_FONT : engine::FontLibrary::DEFAULT_FONT;
}

std::vector<fs::path> filesUnder(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> out;
    // The directory iterator would throw on a missing folder; this way it just adds no files.
    if (!fs::is_directory(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    }
    // Directory order is unspecified. Sorting keeps the first place reported for a character the
    // same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// Every field of every line of the language files (keys, texts, shop links).
void collectLangTexts(std::vector<ShownText>& out) {
    for (const fs::path& p : filesUnder(RESOURCES / "Lang", ".txt")) {
        std::string content = readFile(p);
        int n = 0;
        for (std::string_view line : LangFile::lines(content)) {
            ++n;
            for (std::string_view field : LangFile::fields(line)) {
                // Unescaped first, so the check sees the characters that are drawn and not the
                // escape sequences.
                out.push_back({resourcePath(p), "line " + std::to_string(n), fontForLanguageFile(p),
                               LangFile::unescape(field)});
            }
        }
    }
}

// The shown strings of per-language JSON lists ("Library/english", "Trophy/zh_tw").
void collectListTexts(const nlohmann::json& j, const fs::path& p, std::vector<ShownText>& out) {
    if (j.is_array()) {
        for (const auto& v : j) collectListTexts(v, p, out);
    } else if (j.is_object()) {
        for (const auto& [key, v] : j.items()) {
            // Other keys are searched but not collected: {"id": "x", "items": [{"title": "A"}]}
            // yields only "A". A title that is itself an object or array is searched too.
            if ((key == "title" || key == "detail") && v.is_string()) {
                out.push_back({resourcePath(p), key, fontForLanguageFile(p), v.get<std::string>()});
            } else {
                collectListTexts(v, p, out);
            }
        }
    }
}

// Texts written into layouts: every "Text" component's text in its own font.
void collectLayoutTexts(const nlohmann::json& j, const fs::path& p, std::vector<ShownText>& out) {
    if (j.is_array()) {
        for (const auto& v : j) collectLayoutTexts(v, p, out);
        return;
    }
    if (!j.is_object()) return;
    if (j.value("type", std::string()) == "Text" && j.contains("text") && j["text"].is_string()) {
        // A component that names no font is checked against the default one.
        std::string font = j.value("font", std::string(engine::FontLibrary::DEFAULT_FONT));
        out.push_back({resourcePath(p), "Text.text", font, j["text"].get<std::string>()});
    }
    // Goes on below a matching Text as well, since further components may be nested in it.
    for (const auto& [key, v] : j.items()) collectLayoutTexts(v, p, out);
}

void collectJsonTexts(std::vector<ShownText>& out) {
    for (const char* folder : {"Library", "Trophy"}) {
        for (const fs::path& p : filesUnder(RESOURCES / folder, ".json")) {
            // With exceptions turned off, a parse failure returns a discarded value, and such a
            // file adds no texts.
            auto j = nlohmann::json::parse(readFile(p), nullptr, false);
            if (!j.is_discarded()) collectListTexts(j, p, out);
        }
    }
    for (const char* folder : {"Prefab", "Scenes"}) {
        for (const fs::path& p : filesUnder(RESOURCES / folder, ".json")) {
            auto j = nlohmann::json::parse(readFile(p), nullptr, false);
            if (!j.is_discarded()) collectLayoutTexts(j, p, out);
        }
    }
}

// Shows the character and its code, padded to at least four digits: é becomes 'é' U+00E9. The code
// helps where the reader's own font lacks the glyph.
std::string describe(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return "'" + engine::utf8::encode(c) + "' " + code;
}

}  // namespace

TEST(ContentFontCoverage, EveryShownCharacterHasAGlyphInItsFont) {
    std::vector<ShownText> texts;
    collectLangTexts(texts);
    collectJsonTexts(texts);
    // Without this, a wrong content folder would give an empty list and the test would pass
    // without checking anything.
    ASSERT_FALSE(texts.empty()) << "no texts found under " << RESOURCES;

    engine::FontLibrary fonts(engine::FontLibrary::folderResolver(RESOURCES));
    // file -> missing characters, each with the first place it is used
    std::map<std::string, std::map<char32_t, std::string>> missing;
    std::set<std::string> absentFonts;
    for (const ShownText& t : texts) {
        const engine::Font* font = fonts.font(t.font, 16);
        if (!font) {
            // Noted and skipped rather than asserted, so the texts in other fonts are still
            // checked.
            absentFonts.insert(t.font);
            continue;
        }
        for (char32_t c : engine::TextCoverage::missing(*font, t.text)) {
            // emplace() keeps an existing entry, so a character stays with the first place it was
            // found. The font is part of the key because one layout may use several.
            missing[t.file + " (" + t.font + ")"].emplace(c, t.where);
        }
    }
    // The message is built only when the check fails, so begin() is not dereferenced on an empty
    // set.
    EXPECT_TRUE(absentFonts.empty()) << "fonts that cannot be opened: " << *absentFonts.begin();
    std::string report;
    for (const auto& [file, chars] : missing) {
        report += "\n  " + file + ":";
        for (const auto& [c, where] : chars) report += " " + describe(c) + " (" + where + ")";
    }
    EXPECT_TRUE(missing.empty()) << "characters without a glyph (rebuild the subsets with "
                                    "tools/build_fonts.sh):"
                                 << report;
}
