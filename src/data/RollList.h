/*
 * Ties the credits entries to the JSON key they are read under.
 */
#pragma once

#include <vector>

#include "data/RollInfo.h"

// The credits roll ("Roll/rollList").
struct RollList {
    std::vector<RollInfo> rollList;

    template <class V>
    void visit(V& v) {
        v("rollList", rollList);
    }
};
