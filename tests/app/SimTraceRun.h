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
