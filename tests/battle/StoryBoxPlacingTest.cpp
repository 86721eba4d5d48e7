#include "BattleRunFixture.h"
#include "battle/StoryBox.h"
#include "engine/GameObject.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

// Where the battle's story box, its next button and the boss bar stand around what is on screen.
namespace {
constexpr int AKUMA = 1;
constexpr int STRONG = 1000000;  // life no beam takes in the test's few seconds

StoryBox* storyBox(engine::Engine& e) {
    for (const auto& o : e.objects()) {
        if (auto* s = o->getComponent<StoryBox>()) return s;
    }
    return nullptr;
}

engine::DesignRect onScreen(const engine::GameObject& o) {
    return engine::UiFrame::of(o).screenRect();
}
}  // namespace

TEST_F(BattleRun, StoryBoxStepsAsideFromABossInTheMiddleAndComesBack) {
    start({enemy(AKUMA, 0, 1, 0.1f, STRONG, false, false, true), story("c01_010", 4),
           trigger("marker", 1000)});
    StoryBox* box = storyBox(rt->engine());
    ASSERT_NE(box, nullptr);
    step(1.5f);
    engine::DesignRect boxArea = onScreen(*box->gameObject());
    // At an edge, and the boss's middle (x 568) clear of it.
    EXPECT_TRUE(boxArea.x + boxArea.w < 568 || boxArea.x > 568) << boxArea.x << " " << boxArea.w;
    EXPECT_NEAR(boxArea.w, box->sideWidth, 0.5f);

    for (Enemy* e : enemies()) rt->engine().destroy(e->gameObject());
    step(0.5f);
    boxArea = onScreen(*box->gameObject());
    EXPECT_NEAR(boxArea.x + boxArea.w * 0.5f, 568, 0.5f);
    EXPECT_NEAR(boxArea.w, box->centreWidth, 0.5f);
}

TEST_F(BattleRun, NextButtonAndBossBarKeepAGapFromTheStoryBox) {
    struct Case {
        const char* name;
        int bossX;  // world x of a boss beside the box's row, or none
    } cases[] = {{"centre", 100}, {"left", 1}, {"right", -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        std::vector<nlohmann::json> ev;
        if (c.bossX != 100)
            ev.push_back(enemy(AKUMA, c.bossX, 1, 0.1f, STRONG, false, false, true));
        ev.push_back(story("c01_010", 4));
        ev.push_back(trigger("marker", 1000));
        start(ev);
        step(1.5f);
        engine::DesignRect box = onScreen(*storyBox(rt->engine())->gameObject());
        engine::DesignRect next = onScreen(*director()->btnNext->gameObject());
        EXPECT_GE(next.y, box.y + box.h + 10) << "next button under the box";
        EXPECT_NEAR(next.x + next.w, box.x + box.w, 0.5f) << "on its right edge";
        for (const auto& o : rt->engine().objects()) {
            if (o->name() != "BossBar" || !o->getComponent<engine::UiRect>()) continue;
            engine::DesignRect bar = onScreen(*o);
            EXPECT_GE(box.y, bar.y + bar.h + 10) << "boss bar above the box";
        }
    }
}
