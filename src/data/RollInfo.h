#pragma once

#include <string>

// One entry of the credits roll; its texts are common text keys.
struct RollInfo {
    std::string text;
    std::string name;
    std::string thumbnail;  // "Roll/Img/" + thumbnail, + "_color" in hard mode
    float nextEventTime = 0;

    template <class V>
    void visit(V& v) {
        v("text", text);
        v("name", name);
        v("thumbnail", thumbnail);
        v("nextEventTime", nextEventTime);
    }
};
