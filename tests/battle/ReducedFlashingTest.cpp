#include <algorithm>
#include <map>
#include <vector>

#include "BattleRunFixture.h"
#include "battle/FlashLimiter.h"
#include "battle/fx/HitFlash.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

namespace {

constexpr int AKUMA = 1;
constexpr int BAT = 2;

// What a battle flashed, as the picture shows it.
struct Flashes {
    std::vector<double> starts;  // real seconds at which some effect began to brighten
    int mostCounted = 0;         // the limiter's count in its sliding second, at its highest
    float hitPeak = 0;           // the brightest a hit flash was
    float thunderPeak = 0;       // the brightest the lightning was
    float burstCore = -1;        // the boss burst's core alpha, -1 if it never showed
};

// The most brightenings that begin in one second, those closer than a flash counted as one.
int mostInASecond(std::vector<double> starts) {
    std::sort(starts.begin(), starts.end());
    std::vector<double> seen;
    for (double t : starts) {
        if (seen.empty() || t - seen.back() >= FlashLimiter::MERGE_SECONDS) seen.push_back(t);
    }
    int most = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        size_t j = i;
        while (j < seen.size() && seen[j] < seen[i] + FlashLimiter::WINDOW - 1e-6) ++j;
        most = std::max(most, static_cast<int>(j - i));
    }
    return most;
}

// A brightening begins on a frame that rises after one that did not.
class Rises {
  public:
    void see(const void* source, float level, double now, std::vector<double>& starts) {
        auto& s = last_[source];
        bool rising = level > s.level + 0.02f;
        if (rising && !s.rising) starts.push_back(now);
        s = {level, rising};
    }

  private:
    struct Seen {
        float level = 0;
        bool rising = false;
    };
    std::map<const void*, Seen> last_;
};

class ReducedFlashing : public BattleRun {
  protected:
    // A bolt called during the next frame's update, as an enemy's sequence calls it.
    void strikeInFrame() {
        MainController* d = director();
        d->newSequence()->appendCallback([d] { d->effectThunder(); });
    }

    // A beam held on a bat, lightning called every 0.35 s for three seconds, then the boss's death.
    Flashes play(bool reduced) {
        restart();
        rt->gameState().prefUtils().saveReduceFlash(reduced ? 1 : 0);
        start({enemy(BAT, 3, 2, 0.2f, 9999, false, false),
               enemy(AKUMA, -3, 0, 0.5f, 9999, false, false, true), story("c01_001", 60)});
        step(1.0f);
        Flashes out;
        std::vector<Enemy*> foes = enemies();
        Enemy* bat = foes.size() == 2 ? foes[0] : nullptr;
        Enemy* boss = director()->currentBoss();
        EXPECT_NE(bat, nullptr);
        EXPECT_NE(boss, nullptr);
        if (!bat || !boss) return out;
        auto* batFlash = bat->gameObject()->getComponent<HitFlash>();
        auto* bossFlash = boss->gameObject()->getComponent<HitFlash>();
        auto* thunder = director()->goEffectThunder->getComponent<engine::SpriteRenderer>();
        EXPECT_NE(batFlash, nullptr);
        EXPECT_NE(thunder, nullptr);
        if (!batFlash || !thunder) return out;
        Rises rises;
        engine::Engine& e = rt->engine();
        for (int f = 0; f < 6 * 60; ++f) {
            const float t = f * STEP;
            if (t < 3) bat->addDamage(1);
            if (t < 3 && f % 21 == 0) strikeInFrame();
            if (f == 4 * 60) boss->addDamage(99999);
            step(STEP);
            const double now = e.time().unscaledTime();
            float thunderLevel = director()->goEffectThunder->activeSelf() ? thunder->color().a : 0;
            rises.see(batFlash, batFlash->level(), now, out.starts);
            if (bossFlash) rises.see(bossFlash, bossFlash->level(), now, out.starts);
            rises.see(thunder, thunderLevel, now, out.starts);
            out.hitPeak = std::max({out.hitPeak, batFlash->level()});
            out.thunderPeak = std::max(out.thunderPeak, thunderLevel);
            if (engine::GameObject* burst = e.find("BossBurst/Core"); burst && out.burstCore < 0) {
                out.starts.push_back(now);
                out.burstCore = burst->getComponent<engine::ParticleSystem>()->startColor.a;
            }
            out.mostCounted = std::max(out.mostCounted, director()->flashLimiter().countIn(now));
        }
        return out;
    }
};

}  // namespace

// The setting on: the held beam, the lightning and the boss's death together never brighten the
// picture more than three times in a second, and each flash is about half as bright.
TEST_F(ReducedFlashing, HeldBeamLightningAndBossDeathStayUnderThreeASecondAndDimmer) {
    Flashes on = play(true);
    Flashes off = play(false);
    EXPECT_LE(on.mostCounted, FlashLimiter::MAX_PER_SECOND);
    EXPECT_LE(mostInASecond(on.starts), FlashLimiter::MAX_PER_SECOND);
    EXPECT_GT(mostInASecond(off.starts), FlashLimiter::MAX_PER_SECOND);  // hits flash freely
    EXPECT_GE(on.starts.size(), 6u);                                     // it still flashes

    EXPECT_NEAR(off.hitPeak, HitFlash().peak, 0.01f);
    EXPECT_NEAR(on.hitPeak, off.hitPeak * FlashLimiter::REDUCED_CONTRAST, 0.01f);
    EXPECT_GT(off.thunderPeak, 0.5f);
    EXPECT_LE(on.thunderPeak, off.thunderPeak * FlashLimiter::REDUCED_CONTRAST + 0.01f);
    EXPECT_GT(on.thunderPeak, 0.0f);
    EXPECT_FLOAT_EQ(off.burstCore, 1.0f);
    EXPECT_FLOAT_EQ(on.burstCore, FlashLimiter::REDUCED_CONTRAST);
}

// By default the lightning alone, called as often as anything may, stays under three flashes a
// second: a double strike costs two, so a second bolt within the second shows no picture.
TEST_F(ReducedFlashing, DefaultLightningStaysUnderThreeASecond) {
    start({trigger("marker", 1000)});
    step(1);
    auto* thunder = director()->goEffectThunder->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(thunder, nullptr);
    Rises rises;
    std::vector<double> starts;
    for (int f = 0; f < 5 * 60; ++f) {
        if (f % 12 == 0) strikeInFrame();
        step(STEP);
        float level = director()->goEffectThunder->activeSelf() ? thunder->color().a : 0;
        rises.see(thunder, level, rt->engine().time().unscaledTime(), starts);
    }
    EXPECT_LE(mostInASecond(starts), FlashLimiter::MAX_PER_SECOND);
    EXPECT_GE(starts.size(), 8u);  // about one double strike a second
}
