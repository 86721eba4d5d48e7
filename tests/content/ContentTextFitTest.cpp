/*
 * Measures texts with the engine's own layout code and gathers those that need more room than the
 * control showing them has. Layout JSON is flattened by collectControls into sized controls, each
 * control is paired with texts from a language table, and fit or fitStoryLine adds an Overflow for
 * each text that is too big. The tests expect that list to be empty only after all languages are
 * done, so one run reports every misfit. A count of checked texts keeps a run that matched almost
 * nothing from passing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/StoryBox.h"
#include "data/LangFile.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMarkup.h"

// Every text the battle shows, laid out in the font and box of the control that shows it, in
// every language: a translation longer than its box would be cut off or spill over the screen.
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

fs::path contentRoot() {
    const char* root = std::getenv("BRELLITH_CONTENT_ROOT");
    return root && *root ? fs::path(root) : fs::path(BRELLITH_SOURCE_RESOURCES);
}
// Set before main runs, so the environment variable has to be in place when the test program
// starts.
const fs::path RESOURCES = contentRoot();
// These names are also the file names of the language tables, and the "zh_" prefix selects the
// Chinese font.
const char* LANGUAGES[] = {"japanese", "english", "korea", "zh_cn", "zh_tw"};

// A file that can't be opened gives an empty string, not an error. The callers meet that as JSON
// that doesn't parse.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A missing file gives an empty table, so every lookup in it misses and nothing is checked for it.
LangFile::Table readTable(const fs::path& p) {
    return fs::is_regular_file(p) ? LangFile::parseKeyValues(readFile(p)).table : LangFile::Table{};
}

// A text control of a layout: its box, font size and whether it wraps.
struct Control {
    // Node names joined by slashes from the root. filledKeys and the story box check compare it
    // exactly; storyBoxes replaces it with the name of a box variant.
    std::string path;
    // Zero means that no usable size was found, and collectControls then leaves the control out.
    float width = 0, height = 0;
    int fontSize = 0;
    bool wrap = false;
    std::string langKey;  // the key its LangLabel shows, if it has one
};

// Walks the tree depth first, adding a control before those below it. With parent "Canvas", a node
// named "StoryBox" gets the path "Canvas/StoryBox"; an empty parent adds no leading slash.
void collectControls(const json& node, const std::string& parent, std::vector<Control>& out) {
    if (!node.is_object()) return;
    std::string path =
        parent.empty() ? node.value("name", "") : parent + "/" + node.value("name", "");
    Control c;
    c.path = path;
    bool text = false;
    for (const auto& comp : node.value("components", json::array())) {
        std::string type = comp.value("type", "");
        // A size that doesn't have exactly two numbers is passed over, which leaves the box at
        // zero.
        if (type == "UiRect" && comp.contains("size") && comp["size"].size() == 2) {
            c.width = comp["size"][0].get<float>();
            c.height = comp["size"][1].get<float>();
        } else if (type == "Text") {
            text = true;
            c.fontSize = comp.value("fontSize", 0);
            c.wrap = comp.value("wrap", false);
        } else if (type == "LangLabel") {
            c.langKey = comp.value("key", "");
        }
    }
    // Decided only after the whole component list is read, because UiRect, Text and LangLabel can
    // come in any order.
    if (text && c.width > 0 && c.height > 0 && c.fontSize > 0) out.push_back(c);
    // Children are visited even when this node was not kept, since plain containers hold most of
    // the structure above a text.
    for (const auto& child : node.value("children", json::array()))
        collectControls(child, path, out);
}

// The keys each battle control shows besides its own label: the controller fills these in.
std::vector<std::string> filledKeys(const std::string& path, const LangFile::Table& common) {
    // Collects the keys that start with prefix and end with suffix: "STATUS_LIGHT_A_NAME" fits
    // "STATUS_LIGHT_" and "_NAME". The length test must come before compare, because the unsigned
    // subtraction would wrap around for a key shorter than the suffix.
    auto withPrefix = [&](const std::string& prefix, const std::string& suffix) {
        std::vector<std::string> keys;
        for (const auto& [k, v] : common) {
            if (k.rfind(prefix, 0) == 0 && k.size() >= suffix.size() &&
                k.compare(k.size() - suffix.size(), suffix.size(), suffix) == 0)
                keys.push_back(k);
        }
        return keys;
    };
    // The paths must equal those built by collectControls. A control that is not named here is
    // checked with its own label key alone.
    if (path == "Canvas/LightPanel/Panel/TextExplain") return {"STATUS_MSG_EXPLAIN"};
    if (path == "Canvas/LightPanel/Panel/TextLightName")
        return withPrefix("STATUS_LIGHT_", "_NAME");
    if (path == "Canvas/LightPanel/Panel/TextLightDetail")
        return withPrefix("STATUS_LIGHT_", "_DETAIL");
    if (path == "Canvas/LightPanel/Panel/ButtonOpen/Label") return {"STATUS_BTN_SELECT"};
    return {};
}

// Both numbers are pixels when fit adds the entry, but line counts when fitStoryLine reports a
// line that wraps on its own.
struct Overflow {
    std::string where;
    float need, room;
};

// Lays the text out in the control's box and compares the result with it. One text can add two
// entries, one for height and one for width.
void fit(const engine::Font& font, const Control& c, const std::string& where,
         const std::string& text, std::vector<Overflow>& out) {
    engine::TextLayout::Settings s;
    s.width = c.width;
    s.height = c.height;
    s.wrap = c.wrap;
    auto r = engine::TextLayout::layout(font, engine::TextMarkup::parse(text), s);
    // Half a pixel of rounding is allowed: in a box 40 high, 40.5 passes and 40.6 is reported.
    if (r.height > c.height + 0.5f) out.push_back({where + " (height)", r.height, c.height});
    // Width counts only without wrapping; a wrapped text that is too long gains lines and shows up
    // as height.
    if (!c.wrap && r.width > c.width + 0.5f) out.push_back({where + " (width)", r.width, c.width});
}

// Callers assert that the result isn't null before they use it.
const engine::Font* fontFor(engine::FontLibrary& fonts, const std::string& lang, int size) {
    bool chinese = lang.rfind("zh_", 0) == 0;
    return fonts.font(
        chinese ? engine::FontLibrary::CHINESE_FONT : engine::FontLibrary::DEFAULT_FONT, size);
}

// The casts drop the fraction, so a need of 40.6 in a room of 40 prints as 40 and 40.
std::string describe(const std::vector<Overflow>& overflows) {
    std::string report;
    for (const auto& o : overflows) {
        report += "\n  " + o.where + ": needs " + std::to_string(static_cast<int>(o.need)) +
                  " px, has " + std::to_string(static_cast<int>(o.room));
    }
    return report;
}

// The boxes a story line can be shown in: centred, and the narrow one beside a help picture
// or a boss. Words under a speaker's name keep the template's height; without one they take
// the name's room too (see StoryBox::fitWords).
std::vector<Control> storyBoxes(const json& scene, const Control& words) {
    json fields, box;
    for (const auto& o : scene.value("objects", json::array())) {
        if (o.value("name", "") != "Canvas") continue;
        for (const auto& child : o.value("children", json::array())) {
            if (child.value("name", "") != "StoryBox") continue;
            for (const auto& comp : child.value("components", json::array())) {
                if (comp.value("type", "") == "StoryBox") fields = comp;
                if (comp.value("type", "") == "UiRect") box = comp;
            }
        }
    }
    // A StoryBox without a UiRect falls back to the height of the words' own control.
    float boxHeight = box.is_object() ? box["size"][1].get<float>() : words.height;
    std::vector<Control> out;
    for (const char* width : {"centreWidth", "sideWidth"}) {
        Control named = words;
        named.path = width;
        // The margin is added to the fallback and then taken off again, so a missing field leaves
        // the width of the words unchanged.
        named.width =
            fields.value(width, words.width + StoryBox::TEXT_MARGIN) - StoryBox::TEXT_MARGIN;
        // Only the narrow box can have its own font size; a missing or zero value keeps the
        // template's.
        if (std::string(width) == "sideWidth" && fields.value("sideFontSize", 0) > 0) {
            named.fontSize = fields.value("sideFontSize", 0);
        }
        out.push_back(named);
        // Copied after width and font size are settled, so the nameless box differs from the named
        // one only in path and height. Two widths with two kinds each make four boxes.
        Control bare = named;
        // fitStoryLine recognises a nameless box by the word "without" in this path, so the two
        // must change together.
        bare.path += " without a name";
        bare.height = boxHeight - 2 * StoryBox::EDGE_ROOM;
        out.push_back(bare);
    }
    return out;
}

// Shown as the story box shows it: the speaker's name on its own label; a box of the other
// kind (named or not) than the line is skipped. Returns 1 when the line was checked.
int fitStoryLine(const engine::Font& font, const Control& box, const std::string& line,
                 const std::string& where, std::vector<Overflow>& out) {
    StoryBox::Line l = StoryBox::splitSpeaker(line);
    bool bareBox = box.path.find("without") != std::string::npos;
    // Both sides are true for a nameless line in a nameless box and false for a named line in a
    // named box. Each line is therefore checked in two of the four boxes, once per width.
    if (l.speaker.empty() != bareBox) return 0;
    std::string shown = StoryBox::balance(l.words);
    fit(font, box, where, shown, out);
    // Story lines are broken by hand (or balanced): one that wraps on its own leaves a word or
    // two alone on a line of their own.
    engine::TextLayout::Settings s;
    s.width = box.width;
    s.height = box.height;
    auto r = engine::TextLayout::layout(font, engine::TextMarkup::parse(shown), s);
    // One more than the line breaks: "a\nb" counts as 2, so a layout of 3 lines is reported as
    // needing 3 with room for 2.
    size_t written = static_cast<size_t>(std::count(shown.begin(), shown.end(), '\n')) + 1;
    if (r.lines.size() > written) {
        out.push_back({where + " (wraps on its own)", static_cast<float>(r.lines.size()),
                       static_cast<float>(written)});
    }
    return 1;
}

// The text controls of every menu screen and row template (the battle has its own test).
std::vector<Control> menuControls() {
    std::vector<Control> controls;
    for (const char* folder : {"Scenes", "Prefab/UI"}) {
        // Looks only at files directly in the folder, and throws if the folder is missing.
        for (const auto& entry : fs::directory_iterator(RESOURCES / folder)) {
            if (entry.path().extension() != ".json" || entry.path().stem() == "MainScene") continue;
            // Parsing without exceptions turns a broken file into a value that is not an object,
            // which collectControls ignores.
            auto doc = json::parse(readFile(entry.path()), nullptr, false);
            std::string file = entry.path().stem().string() + ":";
            // A scene keeps its root nodes in "objects", while a template is itself the root node.
            if (doc.is_object() && doc.contains("objects")) {
                for (const auto& o : doc["objects"]) collectControls(o, file, controls);
            } else {
                collectControls(doc, file, controls);
            }
        }
    }
    return controls;
}

}  // namespace

// The labels screens show straight from a key, in every language.
TEST(ContentTextFit, EveryMenuLabelFitsItsControlInEveryLanguage) {
    std::vector<Control> controls = menuControls();
    engine::FontLibrary fonts(engine::FontLibrary::folderResolver(RESOURCES));
    std::vector<Overflow> overflows;
    int checked = 0;
    for (const char* lang : LANGUAGES) {
        LangFile::Table common =
            readTable(RESOURCES / "Lang/Common" / (std::string(lang) + ".txt"));
        for (const Control& c : controls) {
            auto it = common.find(c.langKey);
            // A key absent from this language is skipped, so this test says nothing about missing
            // translations.
            if (c.langKey.empty() || it == common.end()) continue;
            const engine::Font* font = fontFor(fonts, lang, c.fontSize);
            ASSERT_NE(font, nullptr);
            fit(*font, c, std::string(lang) + " " + c.langKey + " in " + c.path, it->second,
                overflows);
            ++checked;
        }
    }
    // Counted over all languages together.
    EXPECT_GT(checked, 50);
    EXPECT_TRUE(overflows.empty()) << "labels longer than their control:" << describe(overflows);
}

// Checks label texts, texts filled in by the controller and the story lines of every chapter
// against the battle scene's controls.
TEST(ContentTextFit, EveryBattleTextFitsItsControlInEveryLanguage) {
    auto scene = json::parse(readFile(RESOURCES / "Scenes/MainScene.json"), nullptr, false);
    // An empty or broken scene file stops the test here, before its nodes are read.
    ASSERT_FALSE(scene.is_discarded());
    std::vector<Control> controls;
    for (const auto& o : scene.value("objects", json::array())) collectControls(o, "", controls);
    ASSERT_FALSE(controls.empty());

    engine::FontLibrary fonts(engine::FontLibrary::folderResolver(RESOURCES));
    std::vector<Overflow> overflows;
    int checked = 0;
    for (const char* lang : LANGUAGES) {
        const fs::path commonFile = RESOURCES / "Lang/Common" / (std::string(lang) + ".txt");
        LangFile::Table common = readTable(commonFile);
        // Without its common table a language is skipped entirely, story lines included.
        if (common.empty()) continue;
        bool chinese = std::string(lang).rfind("zh_", 0) == 0;
        auto fontAt = [&](int size) {
            return fonts.font(
                chinese ? engine::FontLibrary::CHINESE_FONT : engine::FontLibrary::DEFAULT_FONT,
                size);
        };
        for (const Control& c : controls) {
            const engine::Font* font = fontAt(c.fontSize);
            ASSERT_NE(font, nullptr);
            std::vector<std::string> keys = filledKeys(c.path, common);
            // The control's own label key joins the filled-in ones, so both go through the same
            // lookup.
            if (!c.langKey.empty()) keys.push_back(c.langKey);
            for (const std::string& key : keys) {
                auto it = common.find(key);
                if (it == common.end()) continue;
                fit(*font, c, std::string(lang) + " " + key + " in " + c.path, it->second,
                    overflows);
                ++checked;
            }
            // Only this control shows story lines; it serves as the template for the box variants.
            if (c.path != "Canvas/StoryBox/TextStory") continue;
            for (const Control& box : storyBoxes(scene, c)) {
                // Fetched again for each box, because the narrow one can have another font size
                // than the control.
                const engine::Font* boxFont = fontAt(box.fontSize);
                ASSERT_NE(boxFont, nullptr);
                // Each chapter has a folder holding one table per language.
                for (const auto& dir : fs::directory_iterator(RESOURCES / "Lang/Chapter")) {
                    for (const auto& [key, line] :
                         readTable(dir.path() / (std::string(lang) + ".txt"))) {
                        checked += fitStoryLine(*boxFont, box, line,
                                                std::string(lang) + " " + box.path + " " +
                                                    dir.path().filename().string() + "/" + key,
                                                overflows);
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 100);
    std::string report;
    for (const auto& o : overflows) {
        report += "\n  " + o.where + ": needs " + std::to_string(static_cast<int>(o.need)) +
                  " px, has " + std::to_string(static_cast<int>(o.room));
    }
    EXPECT_TRUE(overflows.empty()) << "texts longer than their control:" << report;
}
