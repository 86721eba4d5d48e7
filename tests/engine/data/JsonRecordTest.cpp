/*
 * Checks the mapping between JSON text and plain C++ records. A record lists its keys and fields
 * in a visit template, and readJson, readJsonArray and writeJson work through that one list, so
 * both directions share the same keys. The records here nest in one another, which lets the tests
 * follow defaults, nulls, number ranges and error paths down through lists and maps. Defaults are
 * chosen to differ from zero and empty in many fields, so an untouched field can be told from a
 * cleared one.
 */
#include "engine/data/JsonRecord.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The values have a gap between 1 and 5, so an enum is carried by its number and not by its
// position.
enum class Kind { A = 0, B = 1, C = 5 };

struct EventEnemy {
    int hp = 10;
    float speed = 1.5f;
    std::string enemyId = "walf";

    // The visitor's type decides whether a field is read or written, so fields are passed by
    // reference. The order of the calls is the order of the keys in the output.
    template <class V>
    void visit(V& v) {
        v("hp", hp);
        v("speed", speed);
        v("enemyId", enemyId);
    }
    // Compares each field, so a single EXPECT_EQ on a record also catches a field that was changed
    // by mistake.
    bool operator==(const EventEnemy&) const = default;
};

struct EventInfo {
    int type = 100;
    EventEnemy eventEnemy;
    // Not empty by default, so that a list read as [] differs from a list that was absent or null.
    std::vector<int> lights{7};

    template <class V>
    void visit(V& v) {
        v("type", type);
        v("eventEnemy", eventEnemy);
        v("lights", lights);
    }
    bool operator==(const EventInfo&) const = default;
};

struct ChapterInfo {
    std::string chapterId = "none";
    int no = -1;
    std::int64_t big = 0;
    double rate = 0.5;
    bool hard = false;
    Kind kind = Kind::B;
    std::vector<EventInfo> eventInfoList;
    std::map<std::string, std::string> texts;

    template <class V>
    void visit(V& v) {
        v("chapterId", chapterId);
        v("no", no);
        v("big", big);
        v("rate", rate);
        v("hard", hard);
        v("kind", kind);
        v("eventInfoList", eventInfoList);
        v("texts", texts);
    }
    bool operator==(const ChapterInfo&) const = default;
};

// Keys made at run time, as for numbered slots.
struct Slots {
    int slot[3] = {-1, -1, -1};

    template <class V>
    void visit(V& v) {
        // Keys count from 1 and the array from 0: slot1 fills slot[0], slot3 fills slot[2].
        for (int i = 0; i < 3; ++i) v("slot" + std::to_string(i + 1), slot[i]);
    }
};

// Turns the outcome of a read into text. Accepted input gives "no error", which matches no
// expected message, so a bad case that slips through fails its comparison.
std::string errorOf(const std::string& text) {
    try {
        engine::readJson<ChapterInfo>(text);
    } catch (const engine::JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonRecord, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    EXPECT_EQ(engine::readJson<ChapterInfo>("{}"), ChapterInfo{});

    auto info = engine::readJson<ChapterInfo>(R"({
        "no": 3, "unknown": {"deep": [1, 2]}, "legacyFlag": true,
        "eventInfoList": [{"eventEnemy": {"hp": 40, "extra": "x"}}]
    })");
    ChapterInfo expected;
    expected.no = 3;
    // The element starts as a default EventInfo, so only hp has to be set: type stays 100, speed
    // 1.5 and lights {7}, just as the reader must leave them.
    expected.eventInfoList.resize(1);
    expected.eventInfoList[0].eventEnemy.hp = 40;
    EXPECT_EQ(info, expected);
}

// Null is tolerated for strings, records and lists, but not for numbers: {"no": null} is among the
// errors in BadInputThrowsWithTheKeyPath.
TEST(JsonRecord, NullKeepsTheDefaultOfStringsRecordsAndLists) {
    auto info = engine::readJson<ChapterInfo>(
        R"({"chapterId": null, "eventInfoList": [{"eventEnemy": null, "lights": null}]})");
    EXPECT_EQ(info.chapterId, "none");
    ASSERT_EQ(info.eventInfoList.size(), 1u);
    EXPECT_EQ(info.eventInfoList[0], EventInfo{});
}

TEST(JsonRecord, EnumsAreIntegersEvenWithoutANamedValue) {
    EXPECT_EQ(engine::readJson<ChapterInfo>(R"({"kind": 5})").kind, Kind::C);
    // 42 has no enumerator, yet it is kept and written back as it came, so a load and save does
    // not lose values this enum does not name.
    ChapterInfo unnamed = engine::readJson<ChapterInfo>(R"({"kind": 42})");
    EXPECT_EQ(static_cast<int>(unnamed.kind), 42);
    EXPECT_NE(engine::writeJson(unnamed).find(R"("kind":42)"), std::string::npos);
}

TEST(JsonRecord, ReadsNestedListsOfRecords) {
    auto info = engine::readJson<ChapterInfo>(R"({
        "chapterId": "Chapter01",
        "eventInfoList": [
            {"type": 200, "lights": []},
            {"type": 300, "eventEnemy": {"hp": 250, "speed": 2, "enemyId": "boss"}, "lights": [1, 2, 3]}
        ],
        "texts": {"title": "Rain", "sub": ""}
    })");
    ASSERT_EQ(info.eventInfoList.size(), 2u);
    // An explicit [] replaces the default {7}; it does not add to it or leave it in place.
    EXPECT_TRUE(info.eventInfoList[0].lights.empty());
    EXPECT_EQ(info.eventInfoList[0].eventEnemy, EventEnemy{});
    const EventInfo& boss = info.eventInfoList[1];
    EXPECT_EQ(boss.type, 300);
    EXPECT_EQ(boss.eventEnemy, (EventEnemy{250, 2.0f, "boss"}));
    EXPECT_EQ(boss.lights, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(info.texts, (std::map<std::string, std::string>{{"title", "Rain"}, {"sub", ""}}));
}

TEST(JsonRecord, AcceptsNumbersThatFitTheField) {
    // Values sit on the edges of their types. 3.0 is accepted for an int because it has no
    // fraction, and a whole 2 is accepted for a double; one step past the int limits is refused in
    // the table of bad input.
    auto info = engine::readJson<ChapterInfo>(R"({
        "no": 3.0, "big": -9223372036854775808, "rate": 2,
        "eventInfoList": [{"type": 2147483647, "eventEnemy": {"hp": -2147483648, "speed": 1e-3}}]
    })");
    EXPECT_EQ(info.no, 3);
    EXPECT_EQ(info.big, INT64_MIN);
    EXPECT_EQ(info.rate, 2.0);
    EXPECT_EQ(info.eventInfoList[0].type, INT32_MAX);
    EXPECT_EQ(info.eventInfoList[0].eventEnemy.hp, INT32_MIN);
    EXPECT_FLOAT_EQ(info.eventInfoList[0].eventEnemy.speed, 0.001f);
}

TEST(JsonRecord, WritesWhatItReadsUnderTheSameKeysInFieldOrder) {
    ChapterInfo info;
    info.chapterId = "Chapter02";
    info.hard = true;
    info.kind = Kind::C;
    // The list of lights is emptied on purpose: it must be written as empty, or reading back would
    // restore the default {7} and the records would differ.
    info.eventInfoList.push_back(EventInfo{500, EventEnemy{1, 0.1f, "gull"}, {}});
    info.texts["k"] = "v";

    std::string text = engine::writeJson(info);
    EXPECT_EQ(engine::readJson<ChapterInfo>(text), info);
    // Index 1 is right behind the opening brace, so the first visited field is also the first key.
    EXPECT_EQ(text.find("\"chapterId\""), 1u);
    // floats are written as the short decimal they were typed as
    EXPECT_NE(text.find(R"("speed":0.1,)"), std::string::npos) << text;
}

TEST(JsonRecord, KeysMayBeBuiltAtRunTime) {
    auto slots = engine::readJson<Slots>(R"({"slot1": 4, "slot3": 6})");
    EXPECT_EQ(slots.slot[0], 4);
    EXPECT_EQ(slots.slot[1], -1);
    EXPECT_EQ(slots.slot[2], 6);
    // Slots absent from the input are written too, with their default.
    EXPECT_EQ(engine::writeJson(slots), R"({"slot1":4,"slot2":-1,"slot3":6})");
    try {
        engine::readJson<Slots>(R"({"slot2": "x"})");
        // Reached only when the bad value did not throw; without it an accepted value would pass
        // unnoticed.
        ADD_FAILURE() << "accepted";
    } catch (const engine::JsonError& error) {
        EXPECT_EQ(error.path(), "slot2");
    }
}

TEST(JsonRecord, BadInputThrowsWithTheKeyPath) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each path names the spot as the reader reached it: dots between fields, brackets with an
    // index from 0 for list elements, map keys like fields, and (root) for the document itself.
    // The fourth element of a list thus shows as eventInfoList[3]. For ranges, 1e39 fits a double
    // but not a float, and 1e19 is beyond the 64-bit limit of about 9.22e18.
    const Case cases[] = {
        {R"({"no": 1)", "(root): parse error"},
        {"", "(root): parse error"},
        {"[]", "(root): expected object, got array"},
        {R"("text")", "(root): expected object, got string"},
        {R"({"no": "3"})", "no: expected number, got string"},
        {R"({"no": null})", "no: expected number, got null"},
        {R"({"no": 2147483648})", "no: integer out of range: 2147483648"},
        {R"({"no": -2147483649})", "no: integer out of range: -2147483649"},
        {R"({"no": 1.5})", "no: expected integer, got 1.5"},
        {R"({"kind": 1e30})", "kind: integer out of range"},
        {R"({"big": 18446744073709551615})", "big: integer out of range"},
        {R"({"big": 1e19})", "big: integer out of range"},
        {R"({"hard": 1})", "hard: expected boolean, got number"},
        {R"({"rate": "fast"})", "rate: expected number, got string"},
        {R"({"chapterId": 5})", "chapterId: expected string, got number"},
        {R"({"eventInfoList": {}})", "eventInfoList: expected array, got object"},
        {R"({"eventInfoList": [5]})", "eventInfoList[0]: expected object, got number"},
        {R"({"eventInfoList": [{}, {}, {}, {"eventEnemy": {"hp": "x"}}]})",
         "eventInfoList[3].eventEnemy.hp: expected number, got string"},
        {R"({"eventInfoList": [{"lights": [1, "a"]}]})",
         "eventInfoList[0].lights[1]: expected number, got string"},
        {R"({"eventInfoList": [{"eventEnemy": {"speed": 1e39}}]})",
         "eventInfoList[0].eventEnemy.speed: number out of range"},
        {R"({"texts": {"title": 1}})", "texts.title: expected string, got number"},
        {R"({"texts": []})", "texts: expected object, got array"},
    };
    for (const Case& c : cases) {
        std::string error = errorOf(c.text);
        // Finding the expected text at position 0 makes it a prefix match, so whatever detail
        // follows, such as the parser's own wording, is free to vary.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\n  gave: " << error;
    }
}

TEST(JsonRecord, ReadsARootArrayOfRecords) {
    auto events = engine::readJsonArray<EventInfo>(R"([{"type": 200}, {}])");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, 200);
    EXPECT_EQ(events[1], EventInfo{});

    // With an array at the root there is no field name in front, so a path starts with the index
    // itself, as in [1].type.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"type": 200})", "(root): expected array, got object"},
        {"null", "(root): expected array, got null"},
        {R"([{}, {"type": true}])", "[1].type: expected number, got boolean"},
    };
    for (const auto& [text, error] : bad) {
        try {
            engine::readJsonArray<EventInfo>(text);
            ADD_FAILURE() << text << " was accepted";
        } catch (const engine::JsonError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(error, 0), 0u) << e.what();
        }
    }
}

}  // namespace
