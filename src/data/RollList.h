#pragma once

#include <string_view>
#include <vector>

#include "data/RollInfo.h"

namespace engine {
class ResourceStore;
}

// The credits in the order they are shown.
struct RollList {
    static constexpr const char* RESOURCE_PATH = "Roll/rollList";

    std::vector<RollInfo> rollList;

    template <class V>
    void visit(V& v) {
        v("rollList", rollList);
    }

    // Throws engine::JsonError on a malformed list.
    static RollList fromJson(std::string_view text);
    // The list of the resource store; a missing or malformed one logs a line and is empty.
    static RollList load(engine::ResourceStore* store);
};
