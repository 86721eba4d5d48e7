#include "battle/StoryBox.h"

#include <gtest/gtest.h>

namespace {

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
