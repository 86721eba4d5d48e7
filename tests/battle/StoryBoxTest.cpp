/*
 * Checks two text helpers of StoryBox against tables of input and wanted output: splitSpeaker,
 * which takes a speaker's name off a line, and balance, which breaks a wide line in two.
 */
#include "battle/StoryBox.h"

#include <gtest/gtest.h>

namespace {

// A half-width colon with its space, a full-width colon or a pair of corner brackets sets the name
// apart, and none of them stays in the words. Brackets that open the line, or follow a full
// sentence, leave it whole with an empty speaker, as does a colon deep inside a sentence.
TEST(StoryBox, TheSpeakerGoesOnItsOwnLabelInEveryLanguagesStyle) {
    struct Case {
        const char* line;
        const char* speaker;
        const char* words;
    } cases[] = {
        {"Demon: Well, well.", "Demon", "Well, well."},
        {"악마: 이런, 이런.", "악마", "이런, 이런."},
        {"恶魔：哎呀呀。", "恶魔", "哎呀呀。"},
        {"悪魔「おやおや。」", "悪魔", "おやおや。"},
        {"悪魔「一行目\n二行目」", "悪魔", "一行目\n二行目"},
        {"The road goes on.", "", "The road goes on."},
        {"Up there... the Sun? At this hour: no.", "", "Up there... the Sun? At this hour: no."},
        {"「だれ？」と少女はきいた", "", "「だれ？」と少女はきいた"},
        {"道はつづく。「どこまでも」", "", "道はつづく。「どこまでも」"},
    };
    for (const Case& c : cases) {
        StoryBox::Line l = StoryBox::splitSpeaker(c.line);
        EXPECT_EQ(l.speaker, c.speaker) << c.line;
        EXPECT_EQ(l.words, c.words) << c.line;
    }
}

}  // namespace

namespace {

// Text that already holds a line break comes back unchanged. Text with spaces breaks at a space,
// which the break replaces, so the last row splits after "and" although a comma stands close by.
TEST(StoryBox, ALineWithoutSpacesBreaksAfterTheMarkNearestItsMiddle) {
    struct Case {
        const char* words;
        const char* shown;
    } cases[] = {
        {"あらまあ。こんなところまで、来てしまったのですね",
         "あらまあ。こんなところまで、\n来てしまったのですね"},
        {"我是这座宅邸的主人。叫我父亲大人吧，大家都这么叫。",
         "我是这座宅邸的主人。\n叫我父亲大人吧，大家都这么叫。"},
        {"待って……この光は、なに？", "待って……この光は、なに？"},  // short: one line
        {"待って……この光は、なに？だれが灯したの、この夜に？",
         "待って……この光は、なに？\nだれが灯したの、この夜に？"},
        {"홀의 촛불이 한꺼번에 꺼졌다.", "홀의 촛불이 한꺼번에 꺼졌다."},  // as wide as 28 letters
        {"句読点のないとても長い長い一行の文です", "句読点のないとても長い長い一行の文です"},
        {"短い、行", "短い、行"},
        {"一行目\n二行目、まだつづく長い長い長い行", "一行目\n二行目、まだつづく長い長い長い行"},
        {"The road goes on and on, past the houses.", "The road goes on and\non, past the houses."},
    };
    for (const Case& c : cases) EXPECT_EQ(StoryBox::balance(c.words), c.shown) << c.words;
}

}  // namespace
