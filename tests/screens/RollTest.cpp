/*
 * Plays the credits from a list given as JSON and checks which entry is on screen at a given scene
 * time, which picture goes with it and when the ending is requested. A test stores its list in the
 * runtime's resources, opens the scene and then advances frames; the load requests are read back
 * from the trace.
 */
#include <gtest/gtest.h>

#include "data/CollectionLists.h"
#include "engine/data/JsonRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/RollController.h"
#include "screens/StoryEndFixture.h"

// The list has to be stored before openStory, and again after restart(), which builds a new
// runtime with its own resources.
class Roll : public StoryEnd {
  protected:
    void useList(const std::string& json) {
        rt->resources().putText(CollectionLists::ROLL_LIST, json);
    }
};

// The times add up: the first entry ends at 2 s and the second at 2 + 3 = 5 s. at() runs slightly
// past the time it is given, so 1.9 and 4.9 stop just short of a change and 2.0 and 5.0 land just
// after one.
TEST_F(Roll, EachEntryStaysItsOwnTimeThenTheEnding) {
    useList(R"({"rollList":[
        {"text":"ROLL_TEXT_FONTS","name":"ROLL_NAME_FONTS","thumbnail":"roll_sun","nextEventTime":2},
        {"text":"ROLL_TEXT_THANKS","name":"ROLL_NAME_THANKS","thumbnail":"roll_boy","nextEventTime":3}]})");
    openStory("RollScene");
    auto* c = find<RollController>();
    const LangUtils& lang = rt->gameState().langUtils();
    at(0.0f);
    EXPECT_EQ(c->text->text(), lang.Get("ROLL_TEXT_FONTS"));
    EXPECT_EQ(c->textName->text(), lang.Get("ROLL_NAME_FONTS"));
    at(1.9f);
    EXPECT_EQ(c->text->text(), lang.Get("ROLL_TEXT_FONTS"));
    at(2.0f);
    EXPECT_EQ(c->text->text(), lang.Get("ROLL_TEXT_THANKS"));
    at(4.9f);
    EXPECT_TRUE(loads().empty());
    at(5.0f);
    ASSERT_EQ(loads(), std::vector<std::string>{"EndingScene"});
    EXPECT_EQ(events("load").front()["fade"], 1.0);
    // Once the ending has been requested, its counter's limit stands at NEVER.
    EXPECT_EQ(c->ctEnding.max, RollController::NEVER);
}

TEST_F(Roll, PicturesAreGreyInNormalModeAndInColourInHardMode) {
    for (bool hard : {false, true}) {
        SCOPED_TRACE(hard);
        restart();
        openStory("RollScene", hard);
        at(0.0f);
        auto* c = find<RollController>();
        ASSERT_FALSE(c->rollList.rollList.empty());
        // The expected name comes from the list the controller loaded, so the test does not depend
        // on which picture is first.
        std::string base = "Roll/Img/" + c->rollList.rollList.front().thumbnail;
        EXPECT_EQ(c->image->sprite(), hard ? base + "_color" : base);
        EXPECT_TRUE(shown(c->image));
    }
}

TEST_F(Roll, AnEmptyListGoesStraightToTheEnding) {
    // An empty array, an absent key and text that is not JSON all have to end as an empty list.
    // Several frames run in at(0), yet exactly one load may be recorded.
    for (const char* json : {R"({"rollList":[]})", "{}", "not json"}) {
        SCOPED_TRACE(json);
        restart();
        useList(json);
        openStory("RollScene");
        at(0.0f);
        EXPECT_EQ(loads(), std::vector<std::string>{"EndingScene"});
    }
}

TEST_F(Roll, AnEntryWithoutATimeGivesWayOnTheNextFrameAndAMissingPictureLeavesTheFrameEmpty) {
    useList(R"({"rollList":[{"text":"ROLL_TEXT_FONTS","thumbnail":"no_such_picture"},
                            {"text":"ROLL_TEXT_ART","nextEventTime":5}]})");
    openStory("RollScene");
    auto* c = find<RollController>();
    // Single frames are run here because at(0) covers several and would already have passed the
    // first entry, whose missing time counts as 0.
    rt->engine().frame(STEP);
    EXPECT_EQ(c->text->text(), rt->gameState().langUtils().Get("ROLL_TEXT_FONTS"));
    EXPECT_EQ(c->textName->text(), rt->gameState().langUtils().Get(""));
    // A picture that cannot be found hides the image object rather than leaving an earlier sprite
    // on it.
    EXPECT_FALSE(shown(c->image));
    rt->engine().frame(STEP);
    EXPECT_EQ(c->text->text(), rt->gameState().langUtils().Get("ROLL_TEXT_ART"));
}

TEST(RollListFormat, AbsentKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    RollList list =
        engine::readJson<RollList>(R"({"rollList":[{"thumbnail":"a","extra":1}],"more":2})");
    ASSERT_EQ(list.rollList.size(), 1u);
    EXPECT_EQ(list.rollList[0].thumbnail, "a");
    EXPECT_EQ(list.rollList[0].text, "");
    EXPECT_EQ(list.rollList[0].name, "");
    EXPECT_EQ(list.rollList[0].nextEventTime, 0);
}
