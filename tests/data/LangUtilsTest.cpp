/*
 * Checks LangUtils from choosing a language to putting its texts and font on UI elements. Init()
 * loads the common and shop texts of a language and stores the choice; initSelectChapter() then
 * loads one chapter's story in the current language. Lookups read those tables and fall back to
 * the key's name. Fonts depend on the language in the store rather than on the one last loaded, so
 * several tests set the two separately.
 */
#include "data/LangUtils.h"

#include <set>

#include <gtest/gtest.h>

#include <stdexcept>

#include "DataTestEnv.h"
#include "data/GameDefine.h"
#include "data/LangFile.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"

namespace {

using testing_support::DataTestEnv;
using LANGUAGE = LangUtils::LANGUAGE;
using KEY = LangUtils::KEY;

// Stands in for a UI text element.
class FakeText : public engine::Component {
  public:
    void setText(const std::string& t) { text = t; }
    void setFont(const std::string& f) { font = f; }
    std::string text;
    // A marker that is no font path, so a test can tell "no font was set" from any font that was.
    std::string font = "unchanged";
};

TEST(LangUtils, LanguageNumbersAndFileNames) {
    struct Case {
        LANGUAGE lang;
        int number;
        const char* file;
        const char* name;
    };
    // The numbers are what the store keeps under KEY_LANG, so changing one would make existing
    // saves load another language. The file names must match the resource files under Lang.
    const Case cases[] = {
        {LANGUAGE::JAPANESE, 22, "japanese", "JAPANESE"},
        {LANGUAGE::ENGLISH, 10, "english", "ENGLISH"},
        {LANGUAGE::ZH_CN, 40, "zh_cn", "ZH_CN"},
        {LANGUAGE::ZH_TW, 41, "zh_tw", "ZH_TW"},
        {LANGUAGE::KOREA, 23, "korea", "KOREA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.lang), c.number);
        EXPECT_EQ(LangUtils::getLangFileName(c.lang), c.file);
        EXPECT_EQ(LangUtils::getLangName(c.lang), c.name);
    }
}

// The file name of an unknown language is an error its caller sees; loading (a damaged save's
// number) reads and stores the default language instead, saying so once.
TEST(LangUtils, UnknownLanguageNumberIsAnErrorAndLoadsTheDefault) {
    // The inner try checks the message and throws again, because EXPECT_THROW by itself sees only
    // the type.
    EXPECT_THROW(
        {
            try {
                LangUtils::getLangFileName(static_cast<LANGUAGE>(99));
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Not Lang File");
                throw;
            }
        },
        std::invalid_argument);
    DataTestEnv env;
    env.writeResource("Lang/Common/english.txt", "HELLO\tHello\n");
    LangUtils& lang = env.langUtils();
    // Stands for a damaged save. Init() does not pass the error on but switches to English, loads
    // its texts and overwrites the stored number, so the next start is sound again.
    lang.Init(static_cast<LANGUAGE>(99));
    EXPECT_EQ(lang.getCurrentLang(), LANGUAGE::ENGLISH);
    EXPECT_EQ(lang.Get("HELLO"), "Hello");
    EXPECT_EQ(env.prefUtils().loadLang(), LANGUAGE::ENGLISH);
    EXPECT_EQ(env.log().count("Not Lang File 99"), 1);
}

TEST(LangUtils, TerminalLanguageFromTheSystemCode) {
    // Both "-" and "_" separate the parts, and regions after a known language are ignored. Chinese
    // needs a script or a region to decide: "zh-Hant-HK" and "zh-TW" give ZH_TW, while a bare "zh"
    // is undecided and gets English like any unsupported language.
    const std::pair<const char*, LANGUAGE> cases[] = {
        {"ja", LANGUAGE::JAPANESE},   {"ja-JP", LANGUAGE::JAPANESE},   {"en", LANGUAGE::ENGLISH},
        {"en_GB", LANGUAGE::ENGLISH}, {"ko", LANGUAGE::KOREA},         {"ko-KR", LANGUAGE::KOREA},
        {"zh-Hans", LANGUAGE::ZH_CN}, {"zh-Hans-CN", LANGUAGE::ZH_CN}, {"zh_CN", LANGUAGE::ZH_CN},
        {"zh-Hant", LANGUAGE::ZH_TW}, {"zh-Hant-HK", LANGUAGE::ZH_TW}, {"zh-TW", LANGUAGE::ZH_TW},
        {"zh", LANGUAGE::ENGLISH},    {"fr", LANGUAGE::ENGLISH},       {"fr-FR", LANGUAGE::ENGLISH},
        {"", LANGUAGE::ENGLISH},
    };
    DataTestEnv env;
    for (auto [code, lang] : cases) {
        env.setSystemLanguage(code);
        EXPECT_EQ(env.langUtils().getTerminalLang(), lang) << code;
    }
}

TEST(LangUtils, EachLanguagesSystemCodeReadsAsItself) {
    // Runs over LANG_LIST, so a language added there is checked too: its system code must be one
    // that langFromSystemCode() maps back to it.
    for (LANGUAGE lang : GameDefine::LANG_LIST) {
        EXPECT_EQ(LangUtils::langFromSystemCode(LangUtils::systemCode(lang)), lang)
            << LangUtils::getLangName(lang);
    }
}

TEST(LangUtils, InitLoadsCommonTextsAndShopAndStoresTheLanguage) {
    DataTestEnv env;
    LangUtils& lang = env.langUtils();
    // The files are written before Init(), which reads them once; later lookups use the loaded
    // tables.
    env.writeResource("Lang/Common/korea.txt",
                      "CHAPTER_BTN_SHOP\tKo shop\nABOUT_BTN_BACK\tKo back\n");
    env.writeResource("Lang/Shop/korea.txt", "hello\nvisit\thttps://brellith.example.com\n");
    lang.Init(LANGUAGE::KOREA);
    EXPECT_EQ(lang.getCurrentLang(), LANGUAGE::KOREA);
    EXPECT_EQ(env.prefs().getInt("KEY_LANG"), 23);
    EXPECT_TRUE(env.prefs().hasUnsavedChanges());  // stored, not flushed
    // A text can be asked for by enumeration value or by name, and both read the same table.
    EXPECT_EQ(lang.Get(KEY::CHAPTER_BTN_SHOP), "Ko shop");
    EXPECT_EQ(lang.Get("ABOUT_BTN_BACK"), "Ko back");
    ASSERT_EQ(lang.getShopMsgList().size(), 2u);
    EXPECT_EQ(lang.getShopMsgList()[1].url, "https://brellith.example.com");
}

TEST(LangUtils, MissingLanguageFileFallsBackToEnglish) {
    DataTestEnv env;
    LangUtils& lang = env.langUtils();
    env.writeResource("Lang/Common/english.txt", "CHAPTER_BTN_SHOP\tShop\n");
    env.writeResource("Lang/Shop/english.txt", "Welcome\n");
    lang.Init(LANGUAGE::ZH_TW);
    // Only the texts fall back. The current language stays the chosen one, so English texts may
    // show while ZH_TW is selected.
    EXPECT_EQ(lang.getCurrentLang(), LANGUAGE::ZH_TW);
    EXPECT_EQ(lang.Get(KEY::CHAPTER_BTN_SHOP), "Shop");
    ASSERT_EQ(lang.getShopMsgList().size(), 1u);
    // The missing file is logged even though the fallback succeeded; the check asks for at least
    // one message and leaves the exact number open.
    EXPECT_GE(env.log().count("Lang/Common/zh_tw"), 1);
}

TEST(LangUtils, NoFilesAtAllShowKeysAndLog) {
    DataTestEnv env;
    LangUtils& lang = env.langUtils();
    lang.Init(LANGUAGE::JAPANESE);
    // A key without text is shown as its own name, which keeps the screen usable and the gap easy
    // to spot.
    EXPECT_EQ(lang.Get(KEY::SHARE_HASHTAG), "SHARE_HASHTAG");
    EXPECT_TRUE(lang.getShopMsgList().empty());
    EXPECT_GE(env.log().count("no text for key SHARE_HASHTAG"), 1);
}

TEST(LangUtils, ReloadReplacesTheWholeTable) {
    DataTestEnv env;
    LangUtils& lang = env.langUtils();
    env.writeResource("Lang/Common/english.txt", "A\tEnglish A\nB\tEnglish B\n");
    // B is left out here on purpose, to show that the second Init() clears the table instead of
    // merging into it.
    env.writeResource("Lang/Common/japanese.txt", "A\tJapanese A\n");
    lang.Init(LANGUAGE::ENGLISH);
    lang.Init(LANGUAGE::JAPANESE);
    EXPECT_EQ(lang.Get("A"), "Japanese A");
    EXPECT_EQ(lang.Get("B"), "B");  // not left over from English
}

TEST(LangUtils, ChapterStoryInTheCurrentLanguage) {
    DataTestEnv env;
    LangUtils& lang = env.langUtils();
    env.writeResource("Lang/Chapter/Chapter02/japanese.txt", "S1\tline one\\nline two\n");
    env.writeResource("Lang/Chapter/Chapter02/english.txt", "S1\tEnglish\n");
    lang.Init(LANGUAGE::JAPANESE);
    lang.initSelectChapter("Chapter02");
    // Drops the messages from loading, so the count below covers only the one lookup.
    env.log().clear();
    EXPECT_EQ(lang.GetChapterText("S1"), "line one\nline two");
    // Chapter lookups are logged even when the text is found.
    EXPECT_EQ(env.log().count("key=S1"), 1);
    lang.initSelectChapter("Chapter03");  // no story file: empty, logged
    EXPECT_EQ(lang.GetChapterText("S1"), "S1");
}

TEST(LangUtils, DuplicateKeyIsLoggedAndStopsTheFile) {
    DataTestEnv env;
    LangUtils& lang = env.langUtils();
    env.writeResource("Lang/Common/english.txt", "A\t1\nA\t2\nB\t3\n");
    lang.Init(LANGUAGE::ENGLISH);
    EXPECT_EQ(lang.Get("A"), "1");
    EXPECT_EQ(lang.Get("B"), "B");
    EXPECT_EQ(env.log().count("line 2: key A twice"), 1);
}

TEST(LangUtils, ChineseFontFollowsTheStoredLanguage) {
    DataTestEnv env;
    PrefUtils& prefs = env.prefUtils();
    const std::pair<LANGUAGE, const char*> cases[] = {
        {LANGUAGE::KOREA, "unchanged"},
        {LANGUAGE::ENGLISH, "unchanged"},
        {LANGUAGE::JAPANESE, "unchanged"},
        {LANGUAGE::ZH_CN, "font/NotoSansSC-Regular_subset"},
        {LANGUAGE::ZH_TW, "font/NotoSansSC-Regular_subset"},
    };
    for (auto [lang, font] : cases) {
        // Written straight to the store without Init(), because the font choice reads the stored
        // language.
        prefs.saveLang(lang);
        // A new text for each case, so a font set for one language cannot linger into the next.
        FakeText text;
        env.langUtils().applyFontForText(text);
        EXPECT_EQ(text.font, font) << static_cast<int>(lang);
    }
    prefs.saveLang(LANGUAGE::KOREA);
    // fontPath() names a font for Korean too, although applyFontForText() leaves a Korean text's
    // font untouched, as the first case above shows.
    EXPECT_EQ(env.langUtils().fontPath(), "font/NotoSansCJK-Regular_subset");
    prefs.saveLang(LANGUAGE::ZH_TW);
    EXPECT_EQ(env.langUtils().fontPath(), "font/NotoSansSC-Regular_subset");
}

TEST(LangUtils, ButtonsTakeTheirFirstTextInTheTree) {
    DataTestEnv env;
    LangUtils& lang = env.langUtils();
    env.writeResource("Lang/Common/english.txt", "CONTINUE_BTN_YES\tWalk on\n");
    lang.Init(LANGUAGE::ENGLISH);
    // Must come after Init(), which stores its own language. From here on the texts are English
    // while the stored language is Chinese, so the two calls below can be seen using different
    // sources.
    env.prefUtils().saveLang(LANGUAGE::ZH_CN);
    engine::Engine world;
    engine::GameObject* button = world.createObject("btnYes");
    // The text sits on a child object, not on the button itself, so both calls have to search
    // below the button to find it.
    engine::GameObject* label = world.createObject("Text", &button->transform());
    auto* text = label->addComponent<FakeText>();
    lang.applyLangForButton<FakeText>(*button, KEY::CONTINUE_BTN_YES);
    lang.applyFontForButton<FakeText>(*button);
    EXPECT_EQ(text->text, "Walk on");
    EXPECT_EQ(text->font, LangUtils::FONT_CHINESE);

    engine::GameObject* bare = world.createObject("btnBare");
    lang.applyLangForButton<FakeText>(*bare, KEY::CONTINUE_BTN_YES);  // no text: nothing
}

TEST(LangUtils, KeyNamesAreTheEnumerationNames) {
    EXPECT_EQ(LangUtils::keyName(KEY::ABOUT_LINK_SOUND), "ABOUT_LINK_SOUND");
    EXPECT_EQ(LangUtils::keyName(KEY::PRESENT_MSG_CODE_SERVER_INVALID_C0002),
              "PRESENT_MSG_CODE_SERVER_INVALID_C0002");
    EXPECT_EQ(LangUtils::keyName(KEY::STATUS_LIGHT_FLARE_DETAIL), "STATUS_LIGHT_FLARE_DETAIL");
    // Has to grow with the enumeration; the shipped English file then needs a text for the new key
    // as well, as the next test demands.
    EXPECT_EQ(LangUtils::allKeys().size(), 107u);
}

// The English common file that ships with the game has a text for every key.
TEST(LangUtils, EnglishCommonFileHoldsEveryKey) {
    testing_support::LogCapture log;
    engine::ResourceStore store(BRELLITH_SOURCE_RESOURCES);
    auto text = store.text("Lang/Common/english");
    // Ends the test if the file cannot be read, since the text is dereferenced right after.
    ASSERT_TRUE(text);
    LangFile::KeyValueResult file = LangFile::parseKeyValues(*text);
    EXPECT_EQ(file.duplicateKey, "");
    for (KEY key : LangUtils::allKeys()) {
        std::string name(LangUtils::keyName(key));
        auto it = file.table.find(name);
        // Must be an ASSERT: with a missing key the iterator is the end of the table, and the next
        // line would read through it.
        ASSERT_NE(it, file.table.end()) << name;
        EXPECT_FALSE(it->second.empty()) << name;
    }
    // These texts carry numbered places for values. A translation edit that drops one would still
    // pass the check for non-empty text above, so they are looked for separately.
    const std::string& gift = file.table["BONAS_MSG_RESULT"];
    EXPECT_NE(gift.find("{0}"), std::string::npos);
    EXPECT_NE(gift.find("{1}"), std::string::npos);
    EXPECT_NE(file.table["BONAS_MSG_RESULT_SUCCESS_ORB"].find("{0}"), std::string::npos);
}

}  // namespace
