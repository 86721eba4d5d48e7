#pragma once

#include <functional>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

// The game itself: in a window, or headless (--headless) for the same scenes without one.
// keepGoing, when given, is asked before each frame of the window (false ends the run): tests
// drive the windowed game through it, pushing SDL events as a player would.
int runGame(const GameOptions& options, const std::string& argv0,
            std::function<bool(engine::Engine&)> keepGoing = nullptr);
