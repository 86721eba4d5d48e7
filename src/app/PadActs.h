#pragma once

#include <string>

// The gamepad presses a windowed run names (--act T:pad:down): a button goes down and up as
// SDL events, so they go through the window's own translator exactly as a real pad's do.
class PadActs {
  public:
    static constexpr const char* PREFIX = "pad:";
    // a, b, x, y, start, back, up, down, left, right.
    static bool knows(const std::string& button);
    // False (and a log line) without SDL's event queue (a headless run).
    static bool press(const std::string& button);
};
