/*
 * Exercises text entry in a field: focus, typing, caret moves, composition, the length limit and
 * the marks that are drawn. Text and keys go straight to the event system, which passes them to
 * whichever field has focus, so tests call focus() first. The field keeps its committed text apart
 * from what it displays; a composition is part of the second until it is committed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UiInput : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        field = UiBuilder::inputField(canvas, "Name", UiPlace::at({0, 0}, {360, 56}), "Your name");
        field->addEndEditListener([this](const std::string& t) { ended.push_back(t); });
        // Records the on/off signal that follows focus, so tests can see when text input should
        // start and stop.
        events.setTextInputListener([this](bool on, DesignRect) { textInputOn = on; });
    }
    void focus() { click(field->gameObject()); }
    // The string on display, which includes an unfinished composition and so can differ from
    // field->text().
    std::string shown() const { return field->textComponent()->text(); }

    InputField* field = nullptr;
    std::vector<std::string> ended;
    bool textInputOn = false;
};

}  // namespace

TEST_F(UiInput, TypingGoesToTheFocusedFieldOnly) {
    events.textInput("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder()->gameObject()->activeSelf());
    focus();
    EXPECT_TRUE(field->focused());
    EXPECT_TRUE(textInputOn);
    events.textInput("Lu");
    events.textInput("na\n");
    // The line break in "na\n" is dropped rather than stored or taken as Enter.
    EXPECT_EQ(field->text(), "Luna");
    EXPECT_EQ(shown(), "Luna");
    EXPECT_FALSE(field->placeholder()->gameObject()->activeSelf());
    events.key(UiKey::Left);
    events.key(UiKey::Left);
    events.textInput("-");
    EXPECT_EQ(field->text(), "Lu-na");
    // Two steps left of the end of "Luna" is 2, and the inserted dash moves the caret to 3.
    EXPECT_EQ(field->caret(), 3u);
}

TEST_F(UiInput, BackspaceAndDeleteTakeWholeCharacters) {
    struct Case {
        const char* typed;
        std::vector<UiKey> keys;
        const char* left;
    };
    const Case cases[] = {
        {"夜の傘", {UiKey::Backspace}, "夜の"},
        {"밤길😀", {UiKey::Backspace}, "밤길"},
        {"aé", {UiKey::Backspace, UiKey::Backspace, UiKey::Backspace}, ""},
        {"夜の傘", {UiKey::Home, UiKey::Delete}, "の傘"},
        {"夜の傘", {UiKey::Left, UiKey::Backspace}, "夜傘"},
        {"夜の傘", {UiKey::End, UiKey::Delete}, "夜の傘"},
    };
    focus();
    for (const Case& c : cases) {
        // The field stays focused through all cases, so emptying it is enough to start over.
        field->setText("");
        events.textInput(c.typed);
        for (UiKey k : c.keys) events.key(k);
        // The emoji takes four bytes in UTF-8 yet goes with one Backspace. Backspace in an empty
        // field and Delete at the end change nothing.
        EXPECT_EQ(field->text(), c.left) << c.typed;
    }
}

TEST_F(UiInput, CompositionShowsAtTheCaretUntilCommitted) {
    focus();
    events.textInput("雨の");
    events.key(UiKey::Left);
    events.textEditing("よ", 1);
    EXPECT_EQ(field->text(), "雨の");
    EXPECT_EQ(shown(), "雨よの");
    // The caret stands at 1 in the committed text, and the composition's own caret at 1 is added
    // to it.
    EXPECT_EQ(field->displayCaret(), 2u);
    events.textEditing("よる", 2);
    EXPECT_EQ(shown(), "雨よるの");
    events.key(UiKey::Backspace);  // the IME's: the field leaves its text alone
    EXPECT_EQ(field->text(), "雨の");
    // The commit goes in at the caret, between the two characters, and moves it from 1 to 2.
    events.textInput("夜");
    events.textEditing("", 0);
    EXPECT_EQ(field->text(), "雨夜の");
    EXPECT_EQ(shown(), "雨夜の");
    EXPECT_EQ(field->caret(), 2u);
    EXPECT_EQ(field->composition(), "");
}

TEST_F(UiInput, CharacterLimitCountsCodePoints) {
    field->setCharacterLimit(5);
    focus();
    events.textInput("abc");
    events.textInput("defg");
    // Two of the four new characters still fit, and the rest are cut instead of the whole input
    // being refused.
    EXPECT_EQ(field->text(), "abcde");
    field->setText("");
    events.textInput("夜の道を歩く");
    // Six characters are cut to five; counted in bytes, the limit would have stopped far sooner.
    EXPECT_EQ(field->text(), "夜の道を歩");
    events.key(UiKey::Backspace);
    events.textInput("くよ");
    EXPECT_EQ(field->text(), "夜の道をく");
    field->setText("とても長い名前です");
    // The limit holds for text set from code as well as for typing.
    EXPECT_EQ(field->text(), "とても長い");
}

TEST_F(UiInput, EnterOrAClickElsewhereEndsTheEdit) {
    focus();
    events.textInput("Luna");
    events.key(UiKey::Enter);
    EXPECT_FALSE(field->focused());
    EXPECT_FALSE(textInputOn);
    EXPECT_EQ(ended, (std::vector<std::string>{"Luna"}));
    events.textInput("x");
    EXPECT_EQ(field->text(), "Luna");

    focus();
    events.textEditing("ほし", 2);
    click(Vec2{20, 20});  // nothing there, but focus leaves all the same
    EXPECT_FALSE(field->focused());
    // Leaving the field discards the unfinished composition instead of committing it.
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(shown(), "Luna");
    // The second edit is reported even though the text did not change.
    EXPECT_EQ(ended, (std::vector<std::string>{"Luna", "Luna"}));
}

TEST_F(UiInput, CaretBlinksOnUnscaledTimeAndRestartsOnEdits) {
    world.time().setTimeScale(0);  // a paused game still edits
    focus();
    EXPECT_TRUE(field->caretVisible());
    frame(40);  // 0.67 s: past one half of the blink
    // 40 frames at 1/60 s pass in real time while scaled time stands still, so a caret on scaled
    // time would still be visible.
    EXPECT_FALSE(field->caretVisible());
    events.textInput("a");
    EXPECT_TRUE(field->caretVisible());
}

TEST_F(UiInput, LongTextScrollsToKeepTheCaretInside) {
    focus();
    events.textInput("The endless night has fallen on the road");
    frame();
    Text* t = field->textComponent();
    float width = UiFrame::of(*t->gameObject()).w;
    // caretX() measures within the laid-out text, so the scroll is subtracted to get the position
    // inside the visible box.
    float caretX = TextLayout::caretX(*t->layout(), field->displayCaret()) - t->scrollX();
    EXPECT_GT(t->scrollX(), 0);
    EXPECT_LE(caretX, width + 1e-3);
    EXPECT_GE(caretX, 0);
    events.key(UiKey::Home);
    // The scroll is read after a frame has followed the caret move.
    frame();
    EXPECT_FLOAT_EQ(t->scrollX(), 0);
}

TEST_F(UiInput, FocusedFieldDrawsCaretAndCompositionUnderline) {
    focus();
    events.textInput("ab");
    events.textEditing("よ", 1);
    draw();
    // The face, the text (the placeholder has gone), then caret and underline in one mesh.
    ASSERT_EQ(renderer.draws.size(), 3u);
    const auto& marks = renderer.draws.back();
    EXPECT_EQ(marks.texture, nullptr);
    // Two quads of four vertices: the underline comes first, then the caret.
    ASSERT_EQ(marks.vertices.size(), 8u);
    Text* t = field->textComponent();
    float left = UiFrame::of(*t->gameObject()).screenRect().x;
    float underlineStart = marks.vertices[0].pos.x;
    float caretMid = (marks.vertices[4].pos.x + marks.vertices[5].pos.x) * 0.5f;
    // The underline starts after "ab", at index 2, and the caret stands behind the composed
    // character, at 3.
    EXPECT_NEAR(underlineStart, left + TextLayout::caretX(*t->layout(), 2), 1e-3);
    EXPECT_NEAR(caretMid, left + TextLayout::caretX(*t->layout(), 3), 1e-3);
}

TEST_F(UiInput, ADestroyedFocusedFieldStillStopsTextInput) {
    focus();
    ASSERT_TRUE(textInputOn);
    world.destroy(field->gameObject());
    // Carries out the destroy, so field must not be used from here on.
    frame();
    // A click on an empty spot moves focus away, which has to work even though the focused object
    // no longer exists.
    click(Vec2{20, 20});
    EXPECT_FALSE(textInputOn);
    EXPECT_EQ(events.focused(), nullptr);
}
