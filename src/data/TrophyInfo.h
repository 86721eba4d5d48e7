#pragma once

#include <string>

// One challenge of the trophy file. A limit of -1 is no limit; an absent limit is 0.
struct TrophyInfo {
    std::string title;
    std::string detail;
    int mode = 0;  // 1 normal, 2 hard
    int girlDownMax = 0;
    int continueNumMax = 0;
    int umbMax = 0;
    int lightCrossNumMax = 0;
    int light3wayNumMax = 0;
    int lightAccNumMax = 0;
    int lightFlareNumMax = 0;

    template <class V>
    void visit(V& v) {
        v("title", title);
        v("detail", detail);
        v("mode", mode);
        v("girlDownMax", girlDownMax);
        v("continueNumMax", continueNumMax);
        v("umbMax", umbMax);
        v("lightCrossNumMax", lightCrossNumMax);
        v("light3wayNumMax", light3wayNumMax);
        v("lightAccNumMax", lightAccNumMax);
        v("lightFlareNumMax", lightFlareNumMax);
    }
};
