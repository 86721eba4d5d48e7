#include "app/ReplayInput.h"

#include "engine/input/Input.h"

ReplayInput::ReplayInput(engine::Input& input, std::vector<ReplayFile::Entry> entries)
    : input_(input), entries_(std::move(entries)) {
    input_.setFrameSource([this] { return next(); });
}

ReplayInput::~ReplayInput() {
    input_.setFrameSource(nullptr);
}

engine::InputFrame ReplayInput::next() {
    if (next_ < entries_.size() && entries_[next_].frame == frame_) {
        last_ = std::move(entries_[next_++].input);
    } else {
        // A quiet frame: the hold goes on; the edges and events were the last frame's.
        last_.pressed = last_.released = false;
        last_.pointers.clear();
        last_.texts.clear();
        last_.keys.clear();
        last_.navs.clear();
    }
    ++frame_;
    return last_;
}
