/*
 * Parses chapter, event and chapter list JSON and compares the resulting records field by field.
 * Literal strings cover defaults, enumeration numbers and malformed input, while fixture files
 * cover whole records and their order. The last test follows the route through the shipped
 * content: the list is read from a ResourceStore, its labels are looked up in the English texts,
 * and each entry's id leads to its chapter file.
 */
#include "data/ChapterInfo.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/ChapterList.h"
#include "data/EventSound.h"
#include "data/LangFile.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/LogCapture.h"

namespace {

using EnemyId = EventEnemy::EnemyId;

// An unreadable fixture comes back as an empty string, so the failure shows in the test that
// parses it.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(BRELLITH_TEST_FIXTURES) + "/data/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The single empty object still makes one event, with all of its nested records present at their
// defaults.
TEST(ChapterInfo, AbsentKeysKeepTheirDefaults) {
    ChapterInfo chapter = ChapterInfo::fromJson(R"({"eventInfoList":[{}]})");
    EXPECT_EQ(chapter.chapterId, "");
    EXPECT_EQ(chapter.stageGround, "");
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(chapter.eventInfoList.size(), 1u);
    const EventInfo& e = chapter.eventInfoList[0];
    // An entry that leaves out its type is a trigger, even though Trigger is the number 300 and
    // not zero.
    EXPECT_EQ(e.type, EventInfo::Type::Trigger);
    EXPECT_EQ(e.nextEventTime, 0);
    EXPECT_EQ(e.saveId, "");
    EXPECT_EQ(e.eventTrigger.triggerId, "");
    EXPECT_EQ(e.eventTrigger.deleteEnemyId, EnemyId::None);
    EXPECT_FALSE(e.eventTrigger.waitsForEmptyField());
    EXPECT_EQ(e.eventStory.mode, EventStory::Mode::Common);
    EXPECT_EQ(e.eventStory.text, "");
    EXPECT_EQ(e.eventEnemy.enemyId, EnemyId::None);
    // The one flag here that starts true, so a file has to write false to turn it off.
    EXPECT_TRUE(e.eventEnemy.move);
    EXPECT_EQ(e.eventEnemy.x, 0);
    EXPECT_EQ(e.eventEnemy.hp, 0);
    EXPECT_FALSE(e.eventEnemy.boss);
    EXPECT_FALSE(e.eventEnemy.hard);
    EXPECT_EQ(e.eventBoss.damagePer, 0);
}

// The fixture's values differ from the defaults almost everywhere, so a field that was silently
// not read would show up as a mismatch.
TEST(ChapterInfo, ReadsAWholeChapterFile) {
    ChapterInfo chapter = ChapterInfo::fromJson(fixture("Chapter/ChapterTest.json"));
    EXPECT_EQ(chapter.chapterId, "ChapterTest");
    EXPECT_EQ(chapter.stageGround, "StageRoad");
    EXPECT_EQ(chapter.bgmStage01, "bgm_stage01");
    EXPECT_EQ(chapter.bgmBoss02, "bgm_boss02");
    ASSERT_EQ(chapter.eventInfoList.size(), 5u);

    const EventInfo& story = chapter.eventInfoList[0];
    EXPECT_EQ(story.type, EventInfo::Type::Story);
    // The time is a fraction, so it has to be kept as a floating-point number.
    EXPECT_FLOAT_EQ(story.nextEventTime, 2.5f);
    EXPECT_EQ(story.eventStory.text, "STORY_01");
    EXPECT_EQ(story.eventStory.mode, EventStory::Mode::Hard);
    // showsIn takes whether the run is hard: a Hard story shows with true and stays hidden with
    // false.
    EXPECT_TRUE(story.eventStory.showsIn(true));
    EXPECT_FALSE(story.eventStory.showsIn(false));

    const EventInfo& enemy = chapter.eventInfoList[1];
    EXPECT_EQ(enemy.type, EventInfo::Type::Enemy);
    EXPECT_EQ(enemy.eventEnemy.enemyId, EnemyId::Wolf);
    // move is true by default, so this proves that a written false is taken over.
    EXPECT_FALSE(enemy.eventEnemy.move);
    EXPECT_EQ(enemy.eventEnemy.x, 9);
    // Positions can be negative.
    EXPECT_EQ(enemy.eventEnemy.y, -2);
    EXPECT_EQ(enemy.eventEnemy.hp, 120);
    EXPECT_TRUE(enemy.eventEnemy.boss);
    EXPECT_TRUE(enemy.eventEnemy.hard);

    const EventInfo& trigger = chapter.eventInfoList[2];
    EXPECT_EQ(trigger.type, EventInfo::Type::Trigger);  // no "type" key
    // saveId belongs to the event itself, not to the nested trigger record.
    EXPECT_EQ(trigger.saveId, "boss");
    EXPECT_EQ(trigger.eventTrigger.triggerId, "battle_start");
    EXPECT_EQ(trigger.eventTrigger.deleteEnemyId, EnemyId::Zombie);
    EXPECT_TRUE(trigger.eventTrigger.waitsForEmptyField());

    // The last two events are checked by index, which also shows that file order is kept.
    EXPECT_EQ(chapter.eventInfoList[3].type, EventInfo::Type::Boss);
    EXPECT_EQ(chapter.eventInfoList[3].eventBoss.damagePer, 50);
    EXPECT_EQ(chapter.eventInfoList[4].type, EventInfo::Type::Sound);
}

// Chapter files store the enemy as a number, so changing an enumerator's value would make existing
// files name another enemy.
TEST(ChapterInfo, EveryEnemyIdReadsFromItsNumber) {
    const std::pair<int, EnemyId> ids[] = {
        {0, EnemyId::None},       {1, EnemyId::Akuma},       {2, EnemyId::Bat},
        {2000, EnemyId::Butler},  {2001, EnemyId::Batfat},   {2002, EnemyId::Mouse},
        {3000, EnemyId::Father},  {4000, EnemyId::WolfBoss}, {4001, EnemyId::Dog},
        {4002, EnemyId::Wolf},    {4003, EnemyId::Snake},    {5000, EnemyId::Automata},
        {5001, EnemyId::Knight},  {5002, EnemyId::Gear},     {6000, EnemyId::Majo},
        {6001, EnemyId::Hasami},  {6002, EnemyId::Zombie},   {6003, EnemyId::Soul},
        {6004, EnemyId::SoulRed}, {7000, EnemyId::Moon},     {7001, EnemyId::Star},
        {7002, EnemyId::Meteor},
    };
    for (auto [number, id] : ids) {
        // For the Wolf pair this builds {"enemyId":4002}, the smallest record that carries an id.
        std::string json = R"({"enemyId":)" + std::to_string(number) + "}";
        // Reading and casting are checked separately: the first covers the parser, the second the
        // enumerator's own value.
        EXPECT_EQ(engine::readJson<EventEnemy>(json).enemyId, id) << number;
        EXPECT_EQ(static_cast<int>(id), number);
    }
}

// Pins numbers that content relies on; a value inserted without an explicit number could shift
// those after it.
TEST(ChapterInfo, EnumerationNumbers) {
    EXPECT_EQ(static_cast<int>(EventInfo::Type::Enemy), 100);
    EXPECT_EQ(static_cast<int>(EventInfo::Type::Story), 200);
    EXPECT_EQ(static_cast<int>(EventInfo::Type::Trigger), 300);
    EXPECT_EQ(static_cast<int>(EventInfo::Type::Sound), 400);
    EXPECT_EQ(static_cast<int>(EventInfo::Type::Boss), 500);
    EXPECT_EQ(static_cast<int>(EventStory::Mode::Normal), 1);
    EXPECT_EQ(static_cast<int>(EventStory::Mode::Hard), 2);
    EXPECT_EQ(static_cast<int>(EventSound::SoundId::BossLast), 4000);
    EXPECT_EQ(static_cast<int>(EventSound::SoundId::EnemyDelete), 201000);
    // Sound events also use the key "enemyId", but with SoundId numbers: 3000 is Boss02 here and
    // Father in an enemy event.
    EXPECT_EQ(engine::readJson<EventSound>(R"({"enemyId":3000})").enemyId,
              EventSound::SoundId::Boss02);
}

// Common shows in both kinds of run, Normal only in one that isn't hard, and Hard only in a hard
// one.
TEST(ChapterInfo, StoryModeMatchesTheRun) {
    struct Case {
        EventStory::Mode mode;
        bool hardRun;
        bool shown;
    };
    // Three modes times two kinds of run give the six rows.
    const Case cases[] = {
        {EventStory::Mode::Common, false, true}, {EventStory::Mode::Common, true, true},
        {EventStory::Mode::Normal, false, true}, {EventStory::Mode::Normal, true, false},
        {EventStory::Mode::Hard, false, false},  {EventStory::Mode::Hard, true, true},
    };
    for (const auto& c : cases) {
        EventStory story;
        // Everything but the mode stays at its default, so the mode alone decides the result.
        story.mode = c.mode;
        EXPECT_EQ(story.showsIn(c.hardRun), c.shown);
    }
}

// Broken syntax and valid JSON of the wrong shape raise the same exception type, so a caller needs
// only one handler.
TEST(ChapterInfo, MalformedChapterThrows) {
    const char* bad[] = {
        R"({"eventInfoList":[{"type":)",                       // cut short
        R"({"eventInfoList":[{"eventEnemy":{"hp":"ten"}}]})",  // text for a number
        R"({"eventInfoList":{"type":100}})",                   // object for the list
        R"([1,2,3])",                                          // not an object
    };
    for (const char* text : bad) EXPECT_THROW(ChapterInfo::fromJson(text), engine::JsonError);
}

// Paths carry no file extension and are passed to ResourceStore::text in this form.
TEST(ChapterInfo, ResourcePathIsChapterFolderAndId) {
    EXPECT_EQ(ChapterInfo::resourcePath("Chapter04"), "Chapter/Chapter04");
    // RESOURCE_PATH is compared by its characters; EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ(ChapterList::RESOURCE_PATH, "Chapter/chapterList");
}

// The list uses the same record type as a full chapter, but its entries carry labels and no
// events.
TEST(ChapterList, ReadsEntriesInOrder) {
    ChapterList list = ChapterList::fromJson(fixture("Chapter/chapterList.json"));
    ASSERT_EQ(list.chapterInfoList.size(), 3u);
    EXPECT_EQ(list.chapterInfoList[0].chapterId, "Chapter01");
    // The number and title are keys into the language texts, not words to show.
    EXPECT_EQ(list.chapterInfoList[0].no, "CHAPTER_01_NO");
    EXPECT_EQ(list.chapterInfoList[0].title, "CHAPTER_01_TITLE");
    EXPECT_EQ(list.chapterInfoList[0].thumbnail, "chapter01");
    EXPECT_EQ(list.chapterInfoList[2].chapterId, "Chapter03");
    EXPECT_TRUE(list.chapterInfoList[2].eventInfoList.empty());
}

}  // namespace

namespace {

// The chapters that ship read whole, and their labels have English texts.
TEST(ChapterList, ShippedChaptersReadAndNameKnownTexts) {
    testing_support::LogCapture log;
    engine::ResourceStore store(BRELLITH_SOURCE_RESOURCES);
    auto listText = store.text(ChapterList::RESOURCE_PATH);
    ASSERT_TRUE(listText);
    ChapterList list = ChapterList::fromJson(*listText);
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(list.chapterInfoList.empty());
    auto common = store.text("Lang/Common/english");
    ASSERT_TRUE(common);
    LangFile::Table texts = LangFile::parseKeyValues(*common).table;
    for (const ChapterInfo& entry : list.chapterInfoList) {
        // A missing label is reported and the loop goes on, so one run names all of them.
        EXPECT_TRUE(texts.contains(entry.no)) << entry.chapterId << " " << entry.no;
        EXPECT_TRUE(texts.contains(entry.title)) << entry.chapterId << " " << entry.title;
        auto chapterText = store.text(ChapterInfo::resourcePath(entry.chapterId));
        // This one ends the test, because the text is dereferenced right after.
        ASSERT_TRUE(chapterText) << entry.chapterId;
        ChapterInfo chapter = ChapterInfo::fromJson(*chapterText);
        // The file is found by the list's id, so the id written inside it has to agree.
        EXPECT_EQ(chapter.chapterId, entry.chapterId);
        EXPECT_FALSE(chapter.eventInfoList.empty()) << entry.chapterId;
    }
}

}  // namespace
