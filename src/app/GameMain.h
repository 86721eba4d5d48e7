#pragma once

#include <string>

#include "app/CommandLine.h"

// The game itself: in a window, or headless (--headless) for the same scenes without one.
int runGame(const GameOptions& options, const std::string& argv0);
