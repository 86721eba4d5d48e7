#pragma once

#include <vector>

#include "data/LibraryInfo.h"

// The library pages of one language ("Library/" + language file name).
struct Libraries {
    std::vector<LibraryInfo> list;

    template <class V>
    void visit(V& v) {
        v("list", list);
    }
};
