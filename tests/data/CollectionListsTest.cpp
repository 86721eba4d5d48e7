/*
 * Puts small JSON and text resources into a ResourceStore by hand and reads them back through
 * CollectionLists. The fixture records every log line meanwhile, so a test can tell a silent read
 * from one that complained. A resource has to be put under its path before the list is asked for.
 */
#include "data/CollectionLists.h"

#include <gtest/gtest.h>

#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

// The shared list rules: keys are field names, absent keys keep their defaults, unknown keys
// are ignored; a missing or broken list is one log line and an empty list.
class CollectionListsTest : public ::testing::Test {
  protected:
    // The folder is not meant to exist, so a list is found only if the test put it there.
    engine::ResourceStore store{"/nonexistent-brellith-resources"};
    std::vector<std::string> logged;
    int sink = 0;
    void SetUp() override {
        engine::Log::setQuiet(true);
        // The sink captures this fixture, so TearDown must remove it before the object goes away.
        sink = engine::Log::addSink([this](const std::string& l) { logged.push_back(l); });
    }
    void TearDown() override {
        engine::Log::removeSink(sink);
        // Quiet mode is shared by the whole process and would otherwise carry over into later
        // tests.
        engine::Log::setQuiet(false);
    }
};

TEST_F(CollectionListsTest, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // The second entry is an empty object, which shows the default of each field.
    store.putText("Book/bookList", R"({"bookList": [{"enemyId": "Bat", "boss": true,
        "openMoney": 30, "colour": "red"}, {}]})");
    Books books = CollectionLists(&store).books();
    ASSERT_EQ(books.bookList.size(), 2u);
    EXPECT_EQ(books.bookList[0].enemyId, "Bat");
    EXPECT_TRUE(books.bookList[0].boss);
    EXPECT_EQ(books.bookList[0].openMoney, 30);
    EXPECT_EQ(books.bookList[0].thumbnail, "");
    EXPECT_FALSE(books.bookList[1].boss);
    EXPECT_EQ(books.bookList[1].openMoney, 0);
    // The unknown "colour" key is passed over without a log line.
    EXPECT_TRUE(logged.empty());
}

TEST_F(CollectionListsTest, ARollEntryWithoutATimeStaysNoTime) {
    store.putText("Roll/rollList", R"({"rollList": [{"text": "T", "name": "N",
        "thumbnail": "sun", "nextEventTime": 2.5}, {"text": "U"}]})");
    RollList roll = CollectionLists(&store).rollList();
    ASSERT_EQ(roll.rollList.size(), 2u);
    EXPECT_FLOAT_EQ(roll.rollList[0].nextEventTime, 2.5f);
    EXPECT_FLOAT_EQ(roll.rollList[1].nextEventTime, 0);
    EXPECT_EQ(roll.rollList[1].thumbnail, "");
}

TEST_F(CollectionListsTest, PerLanguageFilesAreFoundByTheLanguageFileName) {
    // KOREA reads "korea" and ZH_TW reads "zh_tw".
    store.putText("Library/korea", R"({"list": [{"title": "t", "detail": "d", "img": "sun"}]})");
    store.putText("Trophy/zh_tw", R"({"trophyList": [{"title": "t", "girlDownMax": -1}]})");
    CollectionLists lists(&store);
    // at() throws on an empty list, so a failed read fails the test instead of reading past the
    // end.
    EXPECT_EQ(lists.libraries(LangUtils::LANGUAGE::KOREA).list.at(0).img, "sun");
    const TrophyInfo t = lists.trophies(LangUtils::LANGUAGE::ZH_TW).trophyList.at(0);
    // A written -1 is kept and stays distinct from the 0 of an absent field.
    EXPECT_EQ(t.girlDownMax, -1);
    EXPECT_EQ(t.lightFlareNumMax, 0);  // absent: zero demanded
}

TEST_F(CollectionListsTest, MissingOrBrokenListsAreEmptyWithALogLineEach) {
    // One list is valid JSON with a wrong type, the other isn't JSON at all.
    store.putText("Sound/soundList", R"({"soundList": [{"file": 3}]})");
    store.putText("Book/bookList", "{ not json");
    CollectionLists lists(&store);
    EXPECT_TRUE(lists.sounds().soundList.empty());
    EXPECT_TRUE(lists.books().bookList.empty());
    EXPECT_TRUE(lists.rollList().rollList.empty());
    EXPECT_TRUE(lists.bookTexts(LangUtils::LANGUAGE::ENGLISH).empty());
    int own = 0;  // the store names a missing file too
    for (const auto& l : logged) {
        if (l.rfind("list ", 0) == 0 || l.rfind("no list ", 0) == 0 ||
            l.rfind("no text file ", 0) == 0)
            ++own;
    }
    // Two broken lists and two missing ones, with one line each.
    EXPECT_EQ(own, 4);
    // Without a store the result is an empty list too.
    EXPECT_TRUE(CollectionLists(nullptr).libraries(LangUtils::LANGUAGE::JAPANESE).list.empty());
}

TEST_F(CollectionListsTest, BestiaryTextsAreTheirOwnTable) {
    // A tab parts key from text. The file holds a backslash and an n, which reading turns into a
    // real line break.
    store.putText("Lang/Book/japanese",
                  "BOOK_BAT_NAME\tコウモリ\nBOOK_BAT_DETAIL\t一行目\\n二行目\n");
    auto table = CollectionLists(&store).bookTexts(LangUtils::LANGUAGE::JAPANESE);
    EXPECT_EQ(table.at("BOOK_BAT_NAME"), "コウモリ");
    EXPECT_EQ(table.at("BOOK_BAT_DETAIL"), "一行目\n二行目");
}
