/*
 * Gives the text tests real fonts and a readable form of a layout. Googletest builds a new fixture
 * for each test, so each starts with its own font library.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMarkup.h"
#include "engine/text/Utf8.h"

namespace texttest {

// Opens the committed font subsets from the source tree.
class TextTest : public ::testing::Test {
  protected:
    // Throws because a googletest ASSERT cannot be used in a function that returns a value; the
    // exception fails the test instead of letting a null font through.
    engine::Font& font(int size = 20, const char* path = engine::FontLibrary::DEFAULT_FONT) {
        engine::Font* f = fonts.font(path, size);
        if (!f) throw std::runtime_error("font subset missing: run tools/build_fonts.sh");
        return *f;
    }

    engine::FontLibrary fonts{engine::FontLibrary::folderResolver(BRELLITH_SOURCE_RESOURCES)};
};

// The lines of a layout as UTF-8, trailing spaces removed.
inline std::vector<std::string> lineTexts(const engine::TextLayout::Result& r) {
    std::vector<std::string> out;
    for (const auto& l : r.lines) {
        std::u32string s;
        // The end index is exclusive, so an empty line has equal begin and end and gives an empty
        // string.
        for (size_t g = l.begin; g < l.end; ++g) s.push_back(r.glyphs[g].ch);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        out.push_back(engine::utf8::encode(s));
    }
    return out;
}

}  // namespace texttest
