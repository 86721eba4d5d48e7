/*
 * Plays short event lists through the battle fixture and checks how long a trigger holds the
 * timeline and what it leaves behind on bosses, sun, camera, buttons and time scale. A test passes
 * events to start(), advances frames with step(), then looks up log lines with first() or
 * events(), or reads the live objects through director(). Where a test loops over cases that need
 * a fresh run, restart() must come before start(), or lines logged by an earlier case would be
 * found. The "marker" event placed last shows when the timeline was free to go on.
 */
#include <algorithm>
#include <cmath>
#include <string_view>

#include "BattleRunFixture.h"
#include "battle/Sun.h"
#include "battle/triggers/TriggerTable.h"
#include "data/GameDefine.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

// Enemy ids as passed to enemy(). None of them may be 0, because the case table below uses 0 for
// "no boss".
constexpr int AKUMA = 1;
constexpr int BUTLER = 2000;
constexpr int FATHER = 3000;
constexpr int WALFBOSS = 4000;
constexpr int AUTOMATA = 5000;
constexpr int MAJO = 6000;
constexpr int MOON = 7000;

// Game time of a log line in seconds. It runs with the time scale, so under fast-forward it grows
// faster than frames times STEP.
double at(const nlohmann::json& line) {
    return line["t"].get<double>();
}
// Frame number of a log line, unaffected by the time scale. It is unsigned, so subtract the
// earlier line from the later one.
uint64_t frameOf(const nlohmann::json& line) {
    return line["f"].get<uint64_t>();
}

}  // namespace

// How long each set-piece holds the timeline, and that the next event follows on the frame
// after it ends (its own delay is 0 here). Every id of the trigger table needs a case here.
TEST_F(BattleRun, TriggerHoldsTheTimelineForItsSteps) {
    struct Case {
        std::string_view id;
        // Game seconds between the "trigger" line and its "trigger_end" line.
        float waits;
        int boss;                      // the enemy id of the boss created first, 0 for none
        const char* before = nullptr;  // a set-piece played out first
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
        {"light_gift", 0, 0},
        {"quick_on", 0, 0},
        {"quick_off", 0, 0},
        {"battle_start", 0, 0},
        {"battle_stop", 0, 0},
        {"sun_lighton", 0, 0},
        {"sun_lighton_norotate", 0, 0},
        {"sun_lightoff", 1, 0},                   // the sun did not turn: only the turn back
        {"sun_lightoff", 2, 0, "op_sun_appear"},  // and then the beam and the lace shrink
        {"go_ending", 0, 0},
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
        {"moon_eye_open", 1, MOON},  // the Moon's own step is its face change, at once
        {"moon_eye_open_boy", 1, MOON},
        {"moon_start", 1, MOON},
        {"moon_stop", 3, MOON},
        {"moon_destroy", 4, MOON},
    };
    // The table and the cases are compared in both directions. This loop catches a table row
    // without a case, the next one a case whose id findTrigger() does not know.
    for (const auto& row : triggerTable()) {
        bool covered = std::ranges::any_of(cases, [&](const Case& c) { return c.id == row.id; });
        EXPECT_TRUE(covered) << "trigger \"" << row.id << "\" has no case: add how long it holds";
    }
    for (const auto& c : cases) {
        // This id is left out of the table on purpose: its case checks that an unknown trigger
        // holds for 0 s.
        if (c.id != "no_such_trigger") {
            EXPECT_NE(findTrigger(c.id), nullptr) << "case of a trigger nobody knows: " << c.id;
        }
    }
    for (const auto& c : cases) {
        const std::string id(c.id);
        // "sun_lightoff" has two rows, so the id alone would not tell which one failed.
        SCOPED_TRACE(id + (c.before ? std::string(" after ") + c.before : ""));
        restart();
        std::vector<nlohmann::json> ev;
        if (c.boss) ev.push_back(enemy(c.boss, 8, 0, 0.1f, 0, false, false, true));
        // The 5 s count from the firing of the first set-piece, so they outlast the 2.5 s hold of
        // op_sun_appear, and the tested trigger comes due at about 5 s.
        if (c.before) ev.push_back(trigger(c.before, 5));
        ev.push_back(trigger(id));
        ev.push_back(trigger("marker", 1000));
        start(ev);
        // Leaves about a second to spare. For "sun_lightoff" after "op_sun_appear" that is 2 + 6 =
        // 8 s: it fires at about 5 s and ends at about 7 s.
        step(c.waits + (c.before ? 6 : 1));
        const auto* fired = first("trigger", "id", id);
        const auto* ended = first("trigger_end", "id", id);
        const auto* next = first("trigger", "id", "marker");
        // The pointers are dereferenced below, so a missing line has to stop here. ASSERT leaves
        // the whole test, and the remaining cases do not run.
        ASSERT_NE(fired, nullptr);
        ASSERT_NE(ended, nullptr);
        ASSERT_NE(next, nullptr);
        // Steps end on frame boundaries, so the hold may be off by one STEP. The extra 1e-3
        // absorbs rounding.
        EXPECT_NEAR(at(*ended) - at(*fired), c.waits, STEP + 1e-3);
        EXPECT_EQ(frameOf(*next), frameOf(*ended) + 1);
    }
}

// Fast-forward shortens the hold in real time by the same factor: 8 s of game time are 0.32 s.
TEST_F(BattleRun, HeadShakeUnderFastForwardTakesAThirdOfASecond) {
    start({trigger("sun_kubifuri"), trigger("marker", 1000)});
    // Called before the first step, so the whole head shake runs at the faster rate.
    director()->quickEvent();
    step(1);
    const auto* fired = first("trigger", "id", "sun_kubifuri");
    const auto* ended = first("trigger_end", "id", "sun_kubifuri");
    ASSERT_NE(fired, nullptr);
    ASSERT_NE(ended, nullptr);
    // Counted in frames because the logged time is game time and would show 8 s here as well.
    double frames = static_cast<double>(frameOf(*ended) - frameOf(*fired));
    EXPECT_NEAR(frames * STEP, 0.32, STEP + 1e-3);
    // One frame now advances 25 STEP of game time (8 / 0.32 = 25), so the end can overshoot by
    // that much. With a STEP of 1/60 s, 0.32 s is 19.2 frames; the 20th ends the shake at about
    // 8.33 s.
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
    // The loop below stops on the very frame the pulse fires, so iteration i of the later loop
    // looks at the frame i + 1 after it.
    engine::GameObject* button = director()->btnPause->gameObject();
    while (!first("trigger", "id", "change_light_strong")) step(STEP);
    const uint64_t firedAt = frameOf(*first("trigger", "id", "change_light_strong"));

    int swells = 0;
    // Two thresholds keep one swell from being counted twice: it counts on passing 1.19, and the
    // next can count only after the scale fell below 1.05. A path of 1, 1.2, 1.1, 1.2, 1 is one
    // swell.
    bool up = false;
    float lastGrown = 0;
    // Six seconds at 60 steps each, one more than the pulse lasts, so a sixth swell or a late
    // return would show.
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
        // The margin above 1 ignores float noise. The step has already been taken, hence i + 1:
        // growth last seen at i = 299 gives 300 / 60 = 5 s.
        if (sx > 1.00001f) lastGrown = static_cast<float>(i + 1) * STEP;
    }
    EXPECT_EQ(swells, 5);
    EXPECT_NEAR(lastGrown, 5, 2 * STEP);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1);
}

// Where an entrance leaves the boss when the timeline goes on (the boss stands still at (8, 0)
// until then).
TEST_F(BattleRun, EntranceLeavesTheBossInPlace) {
    struct Case {
        const char* id;
        int boss;
        // Only x and y are compared. A NAN y means the expected height is taken from the game
        // settings at run time.
        engine::Vec3 end;  // world position, or the move from the start when `relative`
        bool relative;
        bool flatScale;  // scaled up to (1, 1, 0) on the way
    } cases[] = {
        {"akuma_appear", AKUMA, {5, NAN, 0}, false, false},  // y: the road the girl walks
        {"butler_appear", BUTLER, {-8, 0, 0}, false, false},
        {"father_appear", FATHER, {7, 0, 0}, false, true},
        {"walfboss_appear", WALFBOSS, {-7, -2.5f, 0}, false, false},
        {"automata_appear", AUTOMATA, {6, 0, 0}, true, false},
        {"majo_appear", MAJO, {0, 0, 0}, false, true},
        {"moon_appear", MOON, {0, 0, 0}, false, false},
        {"moon_laugh", MOON, {0, 0, 0}, true, false},
        {"moon_destroy", MOON, {0, 0, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        restart();
        start({enemy(c.boss, 8, 0, 0.1f, 0, false, false, true), trigger(c.id),
               trigger("marker", 1000)});
        // Stops on the frame the entrance ends, before the marker follows, so the position is the
        // one the timeline hands on. The limit of 7 s lies above the longest hold in this table,
        // 4.5 s.
        for (int i = 0; i < 60 * 7 && !first("trigger_end", "id", c.id); ++i) step(STEP);
        ASSERT_NE(first("trigger_end", "id", c.id), nullptr);
        // This holds for "moon_destroy" too: the boss must still be there on the frame its trigger
        // ends.
        Enemy* boss = director()->currentBoss();
        ASSERT_NE(boss, nullptr);
        engine::Vec3 to = boss->transform().position();
        // A relative end is added to the start at (8, 0): automata_appear with {6, 0} must stop at
        // (14, 0), and moon_laugh with {0, 0} must not move.
        engine::Vec3 want = c.relative ? engine::Vec3{8 + c.end.x, c.end.y, 0} : c.end;
        // NAN is unequal even to itself, so it needs isnan() and must be replaced before the
        // comparisons, which would otherwise fail.
        if (std::isnan(want.y)) want.y = rt->gameState().gameSettings().GIRL_POSITION.y;
        EXPECT_NEAR(to.x, want.x, 1e-3);
        EXPECT_NEAR(to.y, want.y, 1e-3);
        if (c.flatScale) {
            engine::Vec3 s = boss->transform().localScale();
            EXPECT_FLOAT_EQ(s.x, 1);
            EXPECT_FLOAT_EQ(s.y, 1);
            EXPECT_FLOAT_EQ(s.z, 0);
        }
    }
}

// Watches 9 s, one more than the head shake holds, and keeps the extremes frame by frame. The
// peaks may fall between two frames, hence the tolerance of 0.5, while the final angle must be
// back at 0 closely.
TEST_F(BattleRun, HeadShakeSwingsTheSunBothWaysAndBack) {
    start({trigger("sun_kubifuri"), trigger("marker", 1000)});
    engine::Transform& sun = director()->sun->transform();
    float lowest = 0, highest = 0;
    for (int i = 0; i < 60 * 9; ++i) {
        step(STEP);
        lowest = std::min(lowest, sun.rotation());
        highest = std::max(highest, sun.rotation());
    }
    EXPECT_NEAR(highest, 45, 0.5f);
    EXPECT_NEAR(lowest, -45, 0.5f);
    EXPECT_NEAR(sun.rotation(), 0, 1e-3);
}

// The camera shakes enemies and the automaton ask for: how far it goes and when it is back.
TEST_F(BattleRun, CameraShakesReturnToRest) {
    // Lowest and highest camera y during the shake, and the seconds after which y stays at rest.
    struct Case {
        const char* name;
        void (MainController::*shake)();
        float low, high, settled;
    } cases[] = {
        {"delete", &MainController::moveCameraForDelete, -0.2f, 0.2f, 0.3f},
        {"shake", &MainController::moveCameraForShake, -1, 0, 0.5f},
        {"small", &MainController::moveCameraForShakeSmall, -0.5f, 0, 0.5f},
    };
    start({trigger("marker", 1000)});
    step(1);
    engine::GameObject* camera = director()->mainCamera;
    ASSERT_NE(camera, nullptr);
    // The cases share one run without restart(). That works because each shake gets 60 steps to
    // finish and the camera must be back at y 0 before the next begins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (director()->*c.shake)();
        float low = 0, high = 0, moved = 0;
        for (int i = 1; i <= 60; ++i) {
            step(STEP);
            engine::Vec3 p = camera->transform().position();
            low = std::min(low, p.y);
            high = std::max(high, p.y);
            // Overwritten while the camera is off its rest height, so it ends up as the time of
            // the last displaced frame.
            if (std::fabs(p.y) > 1e-4f) moved = static_cast<float>(i) * STEP;
            // A shake may not change the camera's depth, not even for a single frame.
            EXPECT_FLOAT_EQ(p.z, -10);
        }
        EXPECT_NEAR(low, c.low, 0.05f);
        EXPECT_NEAR(high, c.high, 0.05f);
        EXPECT_NEAR(moved, c.settled, 2 * STEP);
        EXPECT_FLOAT_EQ(camera->transform().position().y, 0);
    }
}

// Calls the effect directly and counts the frames it is active. At 60 steps a second, half a
// second is about 30 of the 90 frames watched, and the rest show that it does not come back.
TEST_F(BattleRun, LightningShowsForHalfASecond) {
    start({trigger("marker", 1000)});
    step(1);
    engine::GameObject* flash = director()->goEffectThunder;
    ASSERT_NE(flash, nullptr);
    director()->effectThunder();
    int shown = 0;
    for (int i = 0; i < 90; ++i) {
        step(STEP);
        if (flash->activeSelf()) ++shown;
    }
    EXPECT_NEAR(shown * STEP, 0.5f, 2 * STEP);
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(BattleRun, HelpPicturesFadeInAndOut) {
    struct Case {
        const char* open;
        const char* close;
        // A pointer to member, so the same checks run for both pictures. It is resolved against
        // the director only after restart() and start().
        engine::Image* MainController::*image;
    } cases[] = {{"help_open", "help_close", &MainController::helpImg},
                 {"help_girl_open", "help_girl_close", &MainController::helpGirlImg}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        restart();
        start({trigger(c.open, 2), trigger(c.close), trigger("marker", 1000)});
        engine::Image* img = director()->*c.image;
        ASSERT_NE(img, nullptr);
        // The opening fires at about 0.1 s and fades for 1 s, so the picture is fully opaque at
        // 1.2 s.
        step(1.2f);
        EXPECT_TRUE(img->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(img->color().a, 1);
        step(2.5f);  // the close comes at 2.1 s, waits 1 s, then fades for 1 s
        EXPECT_TRUE(img->gameObject()->activeSelf());
        EXPECT_LT(img->color().a, 1);
        EXPECT_GT(img->color().a, 0);
        // Now at 1.2 + 2.5 + 0.6 = 4.3 s, past the end of the fade at about 4.1 s. The object must
        // be switched off, not just transparent.
        step(0.6f);
        EXPECT_FALSE(img->gameObject()->activeSelf());
    }
}

// The button is sampled at 0.7 s, 1.2 s and 1.7 s. The off trigger comes due at about 1.1 s, so
// these fall after the growing, during the shrinking and after it.
TEST_F(BattleRun, LightButtonGrowsInAndShrinksAway) {
    start({trigger("change_light_on", 1), trigger("change_light_off"), trigger("marker", 1000)});
    engine::GameObject* button = director()->btnPause->gameObject();
    step(0.7f);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1);
    step(0.5f);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_LT(button->transform().localScale().x, 1);
    step(0.5f);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 0);
}

TEST_F(BattleRun, QuickOffEndsFastForwardAndHidesTheButton) {
    start({trigger("quick_on", 1), trigger("quick_off"), trigger("marker", 1000)});
    engine::GameObject* button = director()->btnQuick->gameObject();
    step(0.8f);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1);
    // quick_off is due at about 1.1 s, some 0.3 s ahead. One fast-forward frame covers 25 STEP,
    // about 0.42 s at 1/60, so the single step below reaches it.
    director()->quickEvent();
    step(STEP);
    const auto* off = first("trigger", "id", "quick_off");
    ASSERT_NE(off, nullptr);
    auto scales = events("timescale");
    // Exactly two changes of speed: into fast-forward, then back to 1. The second must fall on the
    // frame of quick_off itself.
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_EQ(scales[1]["value"], 1.0);
    EXPECT_EQ(scales[1]["f"], (*off)["f"]);
    step(1);
    EXPECT_FALSE(button->activeSelf());
}

// The player's pause (the light panel, the pause panel) holds: the timeline's own speed resets
// end fast-forward, not a pause, which only the player's closing ends.
TEST_F(BattleRun, SpeedResetsDoNotEndThePlayersPause) {
    start({trigger("quick_on", 0), trigger("marker", 1000)});
    step(0.5f);
    // A panel opened on the frame these come due: they fire after the tap in that frame.
    director()->pauseIn();
    // Both triggers are fired under the same pause, so the second also shows that the first left
    // it intact.
    for (const char* id : {"quick_off", "battle_start"}) {
        director()->fireTrigger(id);
        step(STEP);
        EXPECT_FLOAT_EQ(director()->engine().time().timeScale(), 0) << id;
    }
    director()->pauseOut();
    // Closing the pause restores normal speed.
    EXPECT_FLOAT_EQ(director()->engine().time().timeScale(), 1);
}

// Lighting up does not hold the timeline; the switch runs on and ends with the sun turning or,
// for the still variant, standing.
TEST_F(BattleRun, LightingUpSwitchesAfterTheTimelineMovedOn) {
    struct Case {
        const char* id;
        // What isRotate() must report once the light is on.
        bool turning;
    } cases[] = {{"sun_lighton", true}, {"sun_lighton_norotate", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        restart();
        // The 3 s delay outlasts the 2.5 s hold of sun_appear, so the sun is fully in place before
        // it is lit.
        start({trigger("sun_appear", 3), trigger(c.id), trigger("marker", 1000)});
        step(7);
        const auto* fired = first("trigger", "id", c.id);
        const auto* lit = first("sun_light");
        ASSERT_NE(fired, nullptr);
        ASSERT_NE(lit, nullptr);
        EXPECT_GT(at(*lit), at(*fired));
        // The marker has to fire on an earlier frame than the light comes on, which proves that
        // the switch did not hold the timeline.
        EXPECT_LT(frameOf(*first("trigger", "id", "marker")), frameOf(*lit));
        EXPECT_EQ(director()->sun->isRotate(), c.turning);
    }
}
