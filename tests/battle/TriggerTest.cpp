#include <cmath>

#include "BattleRunFixture.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace {

constexpr int AKUMA = 1;
constexpr int BUTLER = 2000;
constexpr int FATHER = 3000;
constexpr int WALFBOSS = 4000;
constexpr int AUTOMATA = 5000;
constexpr int MAJO = 6000;
constexpr int MOON = 7000;

double at(const nlohmann::json& line) {
    return line["t"].get<double>();
}
uint64_t frameOf(const nlohmann::json& line) {
    return line["f"].get<uint64_t>();
}

}  // namespace

// How long each set-piece holds the timeline, and that the next event follows on the frame
// after it ends (its own delay is 0 here).
TEST_F(BattleRun, TriggerHoldsTheTimelineForItsSteps) {
    struct Case {
        const char* id;
        float waits;
        int boss;  // the enemy id of the boss created first, 0 for none
    } cases[] = {
        {"op_sun_appear", 2.5f, 0},
        {"sun_appear", 2.5f, 0},
        {"sun_no", 2, 0},
        {"sun_kubifuri", 8, 0},
        {"help_open", 1, 0},
        {"help_close", 2, 0},
        {"help_girl_open", 1, 0},
        {"help_girl_close", 2, 0},
        {"change_light_on", 0, 0},
        {"change_light_strong", 0, 0},
        {"change_light_off", 0, 0},
        {"quick_on", 0, 0},
        {"quick_off", 0, 0},
        {"battle_start", 0, 0},
        {"battle_stop", 0, 0},
        {"sun_lighton", 0, 0},
        {"no_such_trigger", 0, 0},
        {"akuma_appear", 1, AKUMA},
        {"akuma_jump", 1.5f, AKUMA},
        {"butler_appear", 1, BUTLER},
        {"butler_start", 1, BUTLER},
        {"father_appear", 3, FATHER},
        {"father_start", 0.5f, FATHER},
        {"walfboss_appear", 1.5f, WALFBOSS},
        {"walfboss_start", 2, WALFBOSS},
        {"automata_appear", 4.5f, AUTOMATA},
        {"automata_start", 4.5f, AUTOMATA},
        {"majo_appear", 1.5f, MAJO},
        {"majo_start", 0, MAJO},
        {"moon_appear", 3, MOON},
        {"moon_laugh", 1, MOON},
        {"moon_stop", 3, MOON},
        {"moon_destroy", 4, MOON},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        restart();
        std::vector<nlohmann::json> ev;
        if (c.boss) ev.push_back(enemy(c.boss, 8, 0, 0.1f, 0, false, false, true));
        ev.push_back(trigger(c.id));
        ev.push_back(trigger("marker", 1000));
        start(ev);
        step(c.waits + 1);
        const auto* fired = first("trigger", "id", c.id);
        const auto* ended = first("trigger_end", "id", c.id);
        const auto* next = first("trigger", "id", "marker");
        ASSERT_NE(fired, nullptr);
        ASSERT_NE(ended, nullptr);
        ASSERT_NE(next, nullptr);
        EXPECT_NEAR(at(*ended) - at(*fired), c.waits, STEP + 1e-3);
        EXPECT_EQ(frameOf(*next), frameOf(*ended) + 1);
    }
}

// Fast-forward shortens the hold in real time by the same factor: 8 s of game time are 0.32 s.
TEST_F(BattleRun, HeadShakeUnderFastForwardTakesAThirdOfASecond) {
    start({trigger("sun_kubifuri"), trigger("marker", 1000)});
    director()->quickEvent();
    step(1);
    const auto* fired = first("trigger", "id", "sun_kubifuri");
    const auto* ended = first("trigger_end", "id", "sun_kubifuri");
    ASSERT_NE(fired, nullptr);
    ASSERT_NE(ended, nullptr);
    double frames = static_cast<double>(frameOf(*ended) - frameOf(*fired));
    EXPECT_NEAR(frames * STEP, 0.32, STEP + 1e-3);
    EXPECT_NEAR(at(*ended) - at(*fired), 8, 25 * STEP + 1e-3);
}

TEST_F(BattleRun, UnknownTriggerEndsAtOnceAndTheNextEventFollowsItsDelay) {
    start({trigger("no_such_trigger", 0.7f), trigger("marker", 1000)});
    step(1.5f);
    const auto* fired = first("trigger", "id", "no_such_trigger");
    const auto* ended = first("trigger_end", "id", "no_such_trigger");
    const auto* next = first("trigger", "id", "marker");
    ASSERT_NE(fired, nullptr);
    ASSERT_NE(ended, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_LE(frameOf(*ended), frameOf(*fired) + 1);
    EXPECT_NEAR(at(*next) - at(*fired), 0.7, STEP + 1e-3);
}

// The strong pulse runs on its own: five swells of the light button over 5 s while the
// timeline goes straight on.
TEST_F(BattleRun, StrongLightButtonPulsesFiveTimesWithoutHoldingTheTimeline) {
    start({trigger("change_light_on", 1), trigger("change_light_strong"), trigger("marker", 1000)});
    step(0.5f);
    engine::GameObject* button = director()->btnPause->gameObject();
    while (!first("trigger", "id", "change_light_strong")) step(STEP);
    const uint64_t firedAt = frameOf(*first("trigger", "id", "change_light_strong"));

    int swells = 0;
    bool up = false;
    float lastGrown = 0;
    for (int i = 0; i < 60 * 6; ++i) {
        step(STEP);
        if (i == 0) {
            const auto* next = first("trigger", "id", "marker");
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(frameOf(*next), firedAt + 1);
        }
        float sx = button->transform().localScale().x;
        if (sx > 1.19f && !up) ++swells;
        if (sx > 1.19f) up = true;
        if (sx < 1.05f) up = false;
        if (sx > 1.00001f) lastGrown = static_cast<float>(i + 1) * STEP;
    }
    EXPECT_EQ(swells, 5);
    EXPECT_NEAR(lastGrown, 5, 2 * STEP);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1);
}
