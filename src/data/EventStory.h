#pragma once

#include <string>

// Payload of a story event: one line of the chapter's story texts.
struct EventStory {
    enum class Mode : int {
        Common = 0,
        Normal = 1,
        Hard = 2,
    };

    std::string text;    // key into the chapter's story file
    std::string textEn;  // author's reference, unused
    Mode mode = Mode::Common;
    float textTime = 0;  // unused: the line stays for the event's nextEventTime

    template <class V>
    void visit(V& v) {
        v("text", text);
        v("textEn", textEn);
        v("mode", mode);
        v("textTime", textTime);
    }

    bool showsIn(bool modeHard) const {
        return mode == Mode::Common || mode == (modeHard ? Mode::Hard : Mode::Normal);
    }
};
