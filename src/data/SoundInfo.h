#pragma once

#include <string>

// One track of the music room; its texts are common text keys.
struct SoundInfo {
    std::string file;       // under "Sound/"
    std::string chapterId;  // its normal clear unlocks the track
    std::string title;
    std::string original;  // the credit shown while it plays

    template <class V>
    void visit(V& v) {
        v("file", file);
        v("chapterId", chapterId);
        v("title", title);
        v("original", original);
    }
};
