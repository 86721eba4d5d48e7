#pragma once

#include <string>

// One credit of the roll: two lines (keys of the common texts), a picture and how long it stays.
struct RollInfo {
    std::string text;
    std::string name;
    std::string thumbnail;
    float nextEventTime = 0;

    template <class V>
    void visit(V& v) {
        v("text", text);
        v("name", name);
        v("thumbnail", thumbnail);
        v("nextEventTime", nextEventTime);
    }
};
