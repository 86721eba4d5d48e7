#include "battle/StoryBoxPlaces.h"

#include <gtest/gtest.h>

namespace {

using Place = StoryBoxPlaces::Place;
using engine::DesignRect;

// The battle's own numbers: a 900 px box, 520 px beside a help picture or at an edge.
const StoryBoxPlaces PLACES(900, 520, 250, 1136);
const StoryBoxPlaces::Row ROW{165, 315};

TEST(StoryBoxPlaces, TheBoxKeepsClearOfWhatTheStoryTalksAbout) {
    struct Case {
        const char* what;
        std::optional<DesignRect> subject;
        bool help;
        Place expected;
    } cases[] = {
        {"no boss", std::nullopt, false, PLACES.centre()},
        {"a boss below the box", DesignRect{500, 330, 160, 160}, false, PLACES.centre()},
        {"a boss off screen", DesignRect{1200, 200, 160, 160}, false, PLACES.centre()},
        {"the Moon in the middle", DesignRect{490, 175, 160, 165}, false, PLACES.left()},
        {"a boss on the left", DesignRect{60, 150, 200, 200}, false, PLACES.right()},
        {"a boss on the right", DesignRect{900, 150, 200, 200}, false, PLACES.left()},
        {"a help picture wins", DesignRect{900, 150, 200, 200}, true, PLACES.besideHelp()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PLACES.choose(c.subject, ROW, c.help, PLACES.centre()), c.expected) << c.what;
    }
}

TEST(StoryBoxPlaces, SideBoxesStandAtTheScreensEdges) {
    EXPECT_EQ(PLACES.left(), (Place{-556 + 260, 520}));
    EXPECT_EQ(PLACES.right(), (Place{556 - 260, 520}));
    // Wider than the screen allows: it stays centred rather than leaving the screen.
    EXPECT_EQ(StoryBoxPlaces(900, 1200, 250, 1136).left().x, 0);
}

TEST(StoryBoxPlaces, ABossWalkingAboutDoesNotMakeTheBoxHop) {
    // The Moon a little right of the middle: the right box covers it slightly more than the
    // left one, not enough to leave the right.
    DesignRect moon{495, 175, 160, 165};
    EXPECT_GT(PLACES.covered(PLACES.right(), moon, ROW), PLACES.covered(PLACES.left(), moon, ROW));
    EXPECT_EQ(PLACES.choose(moon, ROW, false, PLACES.right()), PLACES.right());
    // Walking well into the right box's room, it sends the box over.
    DesignRect walked{700, 175, 160, 165};
    EXPECT_EQ(PLACES.choose(walked, ROW, false, PLACES.right()), PLACES.left());
    // Gone from under the centre, the box comes back to the middle.
    EXPECT_EQ(PLACES.choose(DesignRect{1000, 400, 100, 100}, ROW, false, PLACES.left()),
              PLACES.centre());
}

TEST(StoryBoxPlaces, CoveredIsTheOverlapOfBoxAndSubject) {
    // The centre box spans x 118..1018 over the row 165..315.
    EXPECT_FLOAT_EQ(PLACES.covered(PLACES.centre(), DesignRect{100, 100, 100, 100}, ROW),
                    82.0f * 35.0f);
    EXPECT_FLOAT_EQ(PLACES.covered(PLACES.centre(), DesignRect{0, 0, 50, 50}, ROW), 0.0f);
}

}  // namespace
