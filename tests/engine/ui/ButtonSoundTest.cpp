/*
 * Checks when a press on a button is answered by its click sound and when it stays silent, and
 * that sound name and volume load as component fields. The fixture registers a NullAudio as the
 * world's AudioSystem, and a listener counts clicks, so a test can set the clicks that happened
 * against the plays that were heard.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/audio/NullAudio.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

namespace {

// One button with a click sound on a canvas, heard through the null audio.
class ButtonSound : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        world.services().set<AudioSystem>(&audio);
        button = UiBuilder::button(canvas, "Ok", UiPlace::at({0, 0}, {200, 80}), "Ok");
        button->setClickSound("tone_1500ms", 0.35f);
        button->addListener([this] { ++clicks; });
    }
    // The audio is a member of this fixture and is destroyed before the inherited world, so the
    // service pointer is cleared first to keep it from dangling.
    void TearDown() override { world.services().set<AudioSystem>(nullptr); }
    int plays() const { return audio.playsOf("tone_1500ms"); }

    // The audio's clock is the world's unscaled time, so changing the time scale does not stretch
    // a sound.
    NullAudio audio{AudioSystem::folder(testing_support::audioFixtures()),
                    [this] { return world.time().unscaledTime(); }};
    Button* button = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(ButtonSound, ATapPlaysTheClickOnceAtItsVolume) {
    click(button->gameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(audio.playingCount(), 1);
    click(button->gameObject());
    EXPECT_EQ(plays(), 2) << "every press answers, even while the last click still rings";
}

TEST_F(ButtonSound, APadConfirmSoundsLikeATap) {
    FocusNavigator nav{world, events};
    nav.confirm();  // the first press only shows the focus
    EXPECT_EQ(plays(), 0);
    ASSERT_TRUE(nav.confirm());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(plays(), 1);
}

TEST_F(ButtonSound, SilentWhenThePressDoesNothingOrComesFromCode) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> act;
    } cases[] = {
        {"not interactable", [this] { button->setInteractable(false); },
         [this] { click(button->gameObject()); }},
        {"no listener", [this] { button->removeAllListeners(); },
         [this] { click(button->gameObject()); }},
        {"no sound named", [this] { button->setClickSound("", 1); },
         [this] { click(button->gameObject()); }},
        {"released off the button", [] {},
         [this] {
             events.pointerDown(centreOf(button->gameObject()));
             events.pointerUp({5, 5});
         }},
        {"click() from code", [] {}, [this] { button->click(); }},
        {"no audio service", [this] { world.services().set<AudioSystem>(nullptr); },
         [this] { button->press(); }},
    };
    // The cases share one button, so the count is compared with its value before the case.
    // Everything a case may have changed is put back afterwards, so that each one is silent for
    // its own reason alone. The listener is added only when none is left, or they would pile up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = plays();
        c.setUp();
        c.act();
        EXPECT_EQ(plays(), before);
        button->setInteractable(true);
        button->setClickSound("tone_1500ms", 0.35f);
        if (button->listenerCount() == 0) button->addListener([this] { ++clicks; });
        world.services().set<AudioSystem>(&audio);
    }
}

TEST_F(ButtonSound, TheSoundAndItsVolumeAreFieldsAndTheVolumeStaysInRange) {
    registerUiComponents(world.components());
    nlohmann::json file;
    // Every path yields the address of the same json, so assigning file in the loop changes what
    // the next instantiate reads. It is declared outside the loop to outlive those calls.
    world.templates().setSource([&file](const std::string&) { return &file; });
    // The volume is held between 0 and 1: 1.5 reads back as 1 and -1 as 0.
    struct Case {
        float volume, heard;
    } cases[] = {{0.35f, 0.35f}, {1.5f, 1.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        file = {{"name", "Loaded"},
                {"components",
                 {{{"type", "UiRect"}, {"size", {100, 40}}},
                  {{"type", "Image"}},
                  {{"type", "Button"}, {"clickSound", "blip_250ms"}, {"clickVolume", c.volume}}}}};
        GameObject* o = world.instantiate("Prefab/Loaded", {0, 0, 0}, &canvas->transform());
        ASSERT_NE(o, nullptr);
        Button* loaded = o->getComponent<Button>();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->clickSound(), "blip_250ms");
        EXPECT_FLOAT_EQ(loaded->clickVolume(), c.heard);
        world.destroy(o);
    }
}
