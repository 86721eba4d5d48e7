#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/FlashLimiter.h"

namespace {

// What the eye sees: each shown flash is bright for MERGE_SECONDS; overlapping ones are one
// flash. The most separate flashes that begin in any one second.
int mostFlashesInASecond(const std::vector<double>& shown) {
    std::vector<double> starts;
    double brightUntil = -1;
    for (double t : shown) {
        if (t > brightUntil - 1e-6) starts.push_back(t);
        brightUntil = std::max(brightUntil, t + FlashLimiter::MERGE_SECONDS);
    }
    int most = 0;
    for (size_t i = 0; i < starts.size(); ++i) {
        int n = 0;
        // Less a hair, so a stream of exactly three a second is not miscounted by rounding.
        const double end = starts[i] + FlashLimiter::WINDOW - 1e-6;
        for (size_t j = i; j < starts.size() && starts[j] < end; ++j) ++n;
        most = std::max(most, n);
    }
    return most;
}

}  // namespace

TEST(FlashLimiter, RequestPatterns) {
    struct Case {
        const char* name;
        std::vector<double> at;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"a burst inside one flash merges into it", {0, 0.02, 0.05, 0.09}, {1, 1, 1, 1}},
        {"a burst a flash apart fills the second", {0, 0.15, 0.3, 0.45, 0.6}, {1, 1, 1, 0, 0}},
        {"a merged flash does not stretch the merge", {0, 0.09, 0.18}, {1, 1, 1}},
        {"exactly a second later the first has left", {0, 0.5, 0.8, 0.999, 1.0}, {1, 1, 1, 0, 1}},
        {"the window slides", {0, 0.4, 0.8, 1.2, 1.3, 1.45, 1.85}, {1, 1, 1, 1, 0, 1, 1}},
        {"slow flashes all show", {0, 0.5, 1.0, 1.5, 2.0, 2.5}, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FlashLimiter limiter(true);
        std::vector<bool> shown;
        for (double t : c.at) {
            shown.push_back(limiter.request(t));
            EXPECT_LE(limiter.countIn(t), FlashLimiter::MAX_PER_SECOND);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// Steady streams from slow to every frame: never more than three flashes begin in a second,
// and a slow stream is left alone.
TEST(FlashLimiter, SteadyStreamsNeverPassThreeASecond) {
    for (double rate : {2.0, 3.0, 4.0, 7.5, 10.0, 30.0, 60.0}) {
        SCOPED_TRACE(rate);
        FlashLimiter limiter(true);
        std::vector<double> shown;
        int asked = 0;
        for (double t = 0; t < 10; t = ++asked / rate) {
            if (limiter.request(t)) shown.push_back(t);
        }
        EXPECT_LE(mostFlashesInASecond(shown), FlashLimiter::MAX_PER_SECOND);
        if (rate <= 3.0) {
            EXPECT_EQ(static_cast<int>(shown.size()), asked);
        }
        EXPECT_GE(shown.size(), 20u);  // still flashes, about three a second
    }
}

// The lightning's double strike costs two places, its second strike a little later.
TEST(FlashLimiter, ADoubleStrikeCostsTwo) {
    FlashLimiter limiter;
    EXPECT_TRUE(limiter.request(0, 2, 0.13));
    EXPECT_EQ(limiter.countIn(0.0), 1);  // the second strike is still to come
    EXPECT_EQ(limiter.countIn(0.2), 2);
    EXPECT_TRUE(limiter.request(0.05));  // during the strike: merged
    EXPECT_FALSE(limiter.request(0.5, 2, 0.13));
    EXPECT_TRUE(limiter.request(0.5));
    EXPECT_FALSE(limiter.request(0.7));
    EXPECT_FALSE(limiter.request(1.05, 2, 0.13));  // the second strike of 0.13 still counts
    EXPECT_TRUE(limiter.request(1.6, 2, 0.13));
}

TEST(FlashLimiter, ContrastFollowsTheChoice) {
    FlashLimiter limiter;
    EXPECT_FALSE(limiter.reduced());
    EXPECT_FLOAT_EQ(limiter.contrast(), 1.0f);
    limiter.setReduced(true);
    EXPECT_FLOAT_EQ(limiter.contrast(), 0.5f);
}
