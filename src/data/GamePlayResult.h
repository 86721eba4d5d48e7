#pragma once

#include <string>

// How one run of a chapter was played; merged with the stored best at a clear.
struct GamePlayResult {
    std::string chapterId;
    int mode = 0;  // 1 normal, 2 hard
    int girlDown = 0;
    int continueNum = 0;  // rewarded-video continues
    int umb = 0;          // 0 none, 1 umbrella A, 2 umbrella B
    int lightCrossNum = 0;
    int light3wayNum = 0;
    int lightAccNum = 0;  // the signal light
    int lightFlareNum = 0;

    template <class V>
    void visit(V& v) {
        v("chapterId", chapterId);
        v("mode", mode);
        v("girlDown", girlDown);
        v("continueNum", continueNum);
        v("umb", umb);
        v("lightCrossNum", lightCrossNum);
        v("light3wayNum", light3wayNum);
        v("lightAccNum", lightAccNum);
        v("lightFlareNum", lightFlareNum);
    }

    // The seven counters in stored order.
    template <class F>
    void forEachCounter(F&& f) {
        f(girlDown);
        f(continueNum);
        f(umb);
        f(lightCrossNum);
        f(light3wayNum);
        f(lightAccNum);
        f(lightFlareNum);
    }

    bool operator==(const GamePlayResult&) const = default;
};
