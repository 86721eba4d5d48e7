#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CommandOutput.h"

// Runs `brellith sim --trace - ARGS` as a user would and reads its trace lines.
inline std::vector<nlohmann::json> simTrace(const std::string& args) {
    std::string out =
        runCommand(std::string(BRELLITH_BINARY) + " sim --trace - " + args + " 2>/dev/null").out;
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return lines;
}

// Unscaled seconds (at 60 frames a second) at the first line of this event (and name), or -1.
inline double firstAt(const std::vector<nlohmann::json>& lines, const std::string& ev,
                      const std::string& name = "") {
    for (const auto& l : lines) {
        if (l.is_object() && l.value("ev", "") == ev &&
            (name.empty() || l.value("name", "") == name))
            return l.value("f", 0) / 60.0;
    }
    return -1;
}

// The scenes the run went through, in order.
inline std::vector<std::string> scenes(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        if (l.is_object() && l.value("ev", "") == "scene") out.push_back(l.value("name", ""));
    }
    return out;
}
