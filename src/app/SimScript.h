#pragma once

#include <optional>
#include <string>
#include <vector>

// The scripted player of a headless run: when the screen is held, and which controls are
// pressed when (unscaled seconds). Parsing reports the first bad piece.
struct SimScript {
    struct Hold {
        double from, to;
    };
    struct Act {
        double at;
        std::string action;  // "quick", "light:LightCross", "select:2", ...
    };

    std::vector<Hold> holds;
    std::vector<Act> acts;

    // "0.5-2.0,3-4.25"; nullopt with an error message on bad input.
    static std::optional<std::vector<Hold>> parseHolds(const std::string& spec, std::string& error);
    static std::optional<Act> parseAct(const std::string& spec, std::string& error);

    bool heldAt(double t) const;
};
