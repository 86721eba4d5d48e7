#pragma once

#include <vector>

#include "data/TrophyInfo.h"

// The trophy file of one language ("Trophy/" + language file name).
struct Trophies {
    std::vector<TrophyInfo> trophyList;

    template <class V>
    void visit(V& v) {
        v("trophyList", trophyList);
    }
};
