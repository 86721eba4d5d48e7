#pragma once

#include <vector>

#include "data/SoundInfo.h"

// The music room's tracks ("Sound/soundList").
struct Sounds {
    std::vector<SoundInfo> soundList;

    template <class V>
    void visit(V& v) {
        v("soundList", soundList);
    }
};
