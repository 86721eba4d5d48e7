#include "data/PrefUtils.h"
#include "engine/audio/NullAudio.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFrame.h"
#include "screens/ConfigController.h"
#include "screens/ScreenFlowFixture.h"
#include "screens/SoundVolume.h"

using Group = engine::AudioClip::Group;
using Dir = engine::FocusNavigator::Direction;

// The settings screen's music and sound sliders, driven as a finger and a pad would: the sound
// follows at once, the value is stored when let go, and the next start plays at it.
class VolumeSetting : public ScreenFlow {
  protected:
    engine::NullAudio& audio() { return dynamic_cast<engine::NullAudio&>(rt->audio()); }
    ConfigController* config() { return find<ConfigController>(); }
    // A finger put down at `from` steps of the slider, dragged to `to`, then lifted.
    void drag(engine::Slider* s, float from, float to) {
        auto& events = *rt->engine().services().find<engine::EventSystem>();
        const engine::DesignRect r = engine::UiFrame::of(*s->gameObject()).screenRect();
        auto at = [&](float steps) {
            return engine::Vec2{r.x + r.w * steps / PrefUtils::VOLUME_MAX, r.y + r.h * 0.5f};
        };
        events.pointerDown(at(from));
        events.pointerMove(at((from + to) / 2));
        events.pointerMove(at(to));
        events.pointerUp(at(to));
    }
    // Pad steps down until the focus is on `target` (at most a screenful).
    bool focusOn(engine::GameObject* target) {
        for (int i = 0; i < 12 && rt->focus().focused() != target; ++i) rt->focus().move(Dir::Down);
        return rt->focus().focused() == target;
    }
};

TEST_F(VolumeSetting, TheSlidersStoreWhenLetGoAndTheNextStartPlaysAtThem) {
    rt->startGame();
    step(0.1f);
    EXPECT_FLOAT_EQ(audio().groupVolume(Group::Music), 1.0f) << "full until chosen";
    open("ConfigScene");
    ConfigController* c = config();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->sliderBgm, nullptr);
    ASSERT_NE(c->sliderSe, nullptr);
    EXPECT_FLOAT_EQ(c->sliderBgm->value(), 10);
    EXPECT_FLOAT_EQ(c->sliderSe->value(), 10);

    // Music that is playing follows the drag before the finger lifts.
    auto music = audio().play(audio().clip("Sound/bgm_stage01"), true, 1.0f);
    const int clicks = audio().playsOf("Sound/se_button");
    drag(c->sliderBgm, 9, 4);
    EXPECT_FLOAT_EQ(audio().volumeOf(music), SoundVolume::gain(4));
    EXPECT_FLOAT_EQ(SoundVolume::gain(4), 0.16f);
    EXPECT_EQ(rt->gameState().prefUtils().loadVolumeBgm(), 4);
    EXPECT_EQ(audio().playsOf("Sound/se_button"), clicks) << "the music slider makes no click";

    // The pad: down to the sound slider, left twice; each step is let go and clicks.
    ASSERT_TRUE(focusOn(c->sliderSe->gameObject()));
    rt->focus().move(Dir::Left);
    rt->focus().move(Dir::Left);
    EXPECT_FLOAT_EQ(c->sliderSe->value(), 8);
    EXPECT_EQ(rt->gameState().prefUtils().loadVolumeSe(), 8);
    EXPECT_FLOAT_EQ(audio().groupVolume(Group::Effects), SoundVolume::gain(8));
    EXPECT_EQ(audio().playsOf("Sound/se_button"), clicks + 2);
    const auto stored = events("volume");
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0]["group"], "bgm");
    EXPECT_EQ(stored[0]["value"], 4);
    EXPECT_EQ(stored[2]["group"], "se");
    EXPECT_EQ(stored[2]["value"], 8);

    restartKeepingData();
    rt->startGame();
    step(0.1f);
    EXPECT_FLOAT_EQ(audio().groupVolume(Group::Music), SoundVolume::gain(4));
    EXPECT_FLOAT_EQ(audio().groupVolume(Group::Effects), SoundVolume::gain(8));
    open("ConfigScene");
    EXPECT_FLOAT_EQ(config()->sliderBgm->value(), 4);
    EXPECT_FLOAT_EQ(config()->sliderSe->value(), 8);
}

TEST(SoundVolumeGain, StepsSoundAsTheirSquare) {
    const std::pair<int, float> cases[] = {{0, 0},  {1, 0.01f}, {5, 0.25f},
                                           {10, 1}, {12, 1},    {-1, 0}};
    for (auto [steps, gain] : cases) EXPECT_FLOAT_EQ(SoundVolume::gain(steps), gain) << steps;
}
